/*
 * Keeps an image's pixels on the CPU, four bytes each, and moves a version on every change so that
 * uploaded copies can be told stale. A deferred texture holds its recipe until a pixel inside it
 * is read or written, while resizing drops the recipe. Changing the sampling moves the version too
 * but leaves the recipe waiting.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Color32.h"

namespace engine {

// Ids start at 1, and the atomic counter keeps them distinct when textures are made on several
// threads.
std::uint64_t Texture::nextId() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

Texture::Texture(int width, int height, Color fill) {
  resize(width, height, fill);
}

std::shared_ptr<Texture> Texture::create(int width, int height, Color fill) {
  return std::make_shared<Texture>(width, height, fill);
}

std::shared_ptr<Texture> Texture::deferred(int width, int height, Painter paint) {
  auto texture = std::make_shared<Texture>();
  texture->width_ = std::max(0, width);
  texture->height_ = std::max(0, height);
  texture->paint_ = std::move(paint);
  return texture;
}

void Texture::paintNow() const {
  // Taken out first: the painter writes through the ordinary setters, which must not paint again.
  Painter paint = std::move(paint_);
  // Moving from a std::function does not promise to leave it empty, and a recipe still set here
  // would run again from the painter's first setPixel().
  paint_ = nullptr;
  auto& self = const_cast<Texture&>(*this);
  self.pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
  paint(self);
  self.markChanged();
}

void Texture::resize(int width, int height, Color fillColor) {
  // Dropped before fill(), which would otherwise run the old recipe only to paint over it.
  paint_ = nullptr;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
  fill(fillColor);
}

Color Texture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  paintIfDeferred();
  // In a texture 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return Color::fromBytes(p[0], p[1], p[2], p[3]);
}

void Texture::setPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  paintIfDeferred();
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  const Color32 bytes = Color32::fromColor(color);
  p[0] = bytes.r;
  p[1] = bytes.g;
  p[2] = bytes.b;
  p[3] = bytes.a;
  markChanged();
}

void Texture::fill(Color color) {
  paintIfDeferred();
  const Color32 bytes = Color32::fromColor(color);
  const std::uint8_t rgba[4] = {bytes.r, bytes.g, bytes.b, bytes.a};
  for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(rgba, rgba + 4, &pixels_[i]);
  markChanged();
}

void Texture::setFilter(Filter filter) {
  filter_ = filter;
  markChanged();
}

void Texture::setWrap(Wrap wrap) {
  wrap_ = wrap;
  markChanged();
}

void Texture::setMipmaps(bool mipmaps) {
  mipmaps_ = mipmaps;
  markChanged();
}

}  // namespace engine
