/*
 * Paints two repeating textures pixel by pixel: a see-through square of net cord and a strip of
 * adverts. Each function hands a painter to a deferred texture, then sets its name, wrapping and
 * mipmaps. The stadium's meshes scale their uv by the constants in the header, so the pixel layout
 * here and those constants have to change together.
 */
#include "art/football/StadiumTextures.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "art/football/BlockLetters.h"
#include "engine/core/Color.h"

namespace art {

namespace {

using engine::Color;

constexpr int kNetPixels = 32;
// Half the cord's width, in texture pixels.
constexpr float kCordHalfWidth = 1.6f;

constexpr int kAdvertPixels = 256;
constexpr int kBoardPixels = 32;

struct Advert {
  std::string_view text;
  Color background;
  Color letters;
  Color stripe;
};

// Made-up sponsors in bright, readable pairs, like the boards round a real pitch.
constexpr Advert kAdvertList[StadiumTextures::kAdverts] = {
    {"TURFMARK", {0.05f, 0.22f, 0.55f}, {1.0f, 1.0f, 1.0f}, {1.0f, 0.78f, 0.1f}},
    {"KICK COLA", {0.85f, 0.08f, 0.1f}, {1.0f, 1.0f, 1.0f}, {0.3f, 0.02f, 0.02f}},
    {"GOALBANK", {1.0f, 0.8f, 0.1f}, {0.1f, 0.12f, 0.2f}, {0.9f, 0.45f, 0.05f}},
    {"FASTAIR", {0.1f, 0.55f, 0.85f}, {1.0f, 1.0f, 1.0f}, {0.05f, 0.25f, 0.5f}},
    {"NETSTAR", {0.08f, 0.08f, 0.1f}, {0.3f, 0.95f, 0.4f}, {0.2f, 0.5f, 0.25f}},
    {"PITCH PRO", {0.95f, 0.95f, 0.95f}, {0.1f, 0.35f, 0.15f}, {0.1f, 0.55f, 0.2f}},
};

}  // namespace

std::shared_ptr<engine::Texture> StadiumTextures::net() {
  // The painter captures nothing, so it stays valid after this function returns.
  auto texture = engine::Texture::deferred(kNetPixels, kNetPixels, [](engine::Texture& t) {
    for (int y = 0; y < kNetPixels; ++y) {
      for (int x = 0; x < kNetPixels; ++x) {
        // Distance to the cord running along the texture's edges, which meets the next repeat's cord.
        const float dx = std::min(static_cast<float>(x) + 0.5f, kNetPixels - (static_cast<float>(x) + 0.5f));
        const float dy = std::min(static_cast<float>(y) + 0.5f, kNetPixels - (static_cast<float>(y) + 0.5f));
        // Full cover near the edge with a one-pixel fade: distances 0.5, 1.5 and 2.5 give 1, 0.6
        // and 0.
        const float cover = std::clamp(kCordHalfWidth + 0.5f - std::min(dx, dy), 0.0f, 1.0f);
        // The colour stays near white even at zero alpha, so filtering and mipmaps bring no dark
        // fringe to the cord.
        t.setPixel(x, y, Color(0.97f, 0.97f, 0.97f, 0.9f * cover));
      }
    }
  });
  texture->setName("Goal net");
  texture->setWrap(engine::Texture::Wrap::Repeat);
  texture->setMipmaps(true);
  return texture;
}

std::shared_ptr<engine::Texture> StadiumTextures::adBoards() {
  auto texture = engine::Texture::deferred(kAdvertPixels * kAdverts, kBoardPixels, [](engine::Texture& t) {
    for (int i = 0; i < kAdverts; ++i) {
      const Advert& advert = kAdvertList[i];
      const int left = i * kAdvertPixels;
      for (int y = 0; y < kBoardPixels; ++y) {
        for (int x = 0; x < kAdvertPixels; ++x) {
          // A thin stripe along the bottom and a slant at each end frame the name.
          const bool stripe =
              y < 3 || (x + y) % kAdvertPixels < 10 || (kAdvertPixels - x + y) % kAdvertPixels < 10;
          // The remainders wrap the slants to both ends: in row 20 they cover x 11 to 20 and 236
          // to 245.
          t.setPixel(left + x, y, stripe ? advert.stripe : advert.background);
        }
      }
      constexpr int scale = 3;
      const int textWidth = BlockLetters::width(advert.text, scale);
      const int textHeight = BlockLetters::kGlyphHeight * scale;
      // Drawn after the background, which would otherwise cover it. A name wider than
      // kAdvertPixels would start left of its own panel.
      BlockLetters::draw(t, advert.text, left + (kAdvertPixels - textWidth) / 2,
                         (kBoardPixels - textHeight) / 2 + 1, scale, advert.letters);
    }
  });
  texture->setName("Advertising boards");
  // The boards carry u on from one to the next, so it can pass 1.
  texture->setWrap(engine::Texture::Wrap::Repeat);
  texture->setMipmaps(true);
  return texture;
}

}  // namespace art
