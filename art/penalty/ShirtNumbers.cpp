/*
 * Draws a shirt number centred on a square texture through a callback, and registers one such
 * texture for each value from kFirst to kLast, both included.
 */
#include "art/penalty/ShirtNumbers.h"

#include <string>

#include <fmt/format.h>

#include "art/football/BlockLetters.h"

namespace art {

namespace {

constexpr int kSize = 64;
constexpr int kBlock = 6;
constexpr engine::Color kFill = engine::Color::white();
constexpr engine::Color kEdge{0.08f, 0.08f, 0.10f, 1.0f};

}  // namespace

std::shared_ptr<engine::Texture> ShirtNumbers::number(int value) {
  const std::string digits = std::to_string(value);
  // The callback keeps its own copy of the digits, so it may run after number() returns.
  auto texture = engine::Texture::deferred(kSize, kSize, [digits](engine::Texture& image) {
    const int x = (kSize - BlockLetters::width(digits, kBlock)) / 2;
    const int y = (kSize - BlockLetters::kGlyphHeight * kBlock) / 2;
    // The edge: the digits drawn a pixel out all round, then the digits over them.
    for (int dx = -2; dx <= 2; dx += 2) {
      for (int dy = -2; dy <= 2; dy += 2) BlockLetters::draw(image, digits, x + dx, y + dy, kBlock, kEdge);
    }
    // Drawn last, or the nine dark copies, up to 2 pixels off centre, would cover the white.
    BlockLetters::draw(image, digits, x, y, kBlock, kFill);
  });
  texture->setName(fmt::format("Shirt number {}", value));
  return texture;
}

void ShirtNumbers::registerAll(engine::ResourceRegistry& registry) {
  for (int value = kFirst; value <= kLast; ++value)
    registry.add(fmt::format("Numbers/number{}", value), number(value));
}

}  // namespace art
