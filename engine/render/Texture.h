#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// An RGBA8 image made in code and kept on the CPU; the renderer uploads it on first use and again
// whenever its change counter moves. Row 0 is the bottom row, as everywhere on screen.
// A deferred texture is a size and a recipe: its pixels are painted the first time anything reads or
// writes them (the renderer binding it, most often), so a run that never draws it never paints it.
class Texture {
 public:
  // Paints a deferred texture's pixels, given the texture at its size with every pixel clear.
  using Painter = std::function<void(Texture&)>;

  // How the texture is sampled between its pixels.
  enum class Filter { Point, Bilinear };
  // What a texture coordinate outside [0, 1] reads.
  enum class Wrap { Repeat, Clamp };

  // An empty texture: no pixels, nothing drawn.
  Texture() = default;
  // A texture of this size with every pixel set to `fill`.
  Texture(int width, int height, Color fill = Color::clear());

  // A shared texture, the form materials, sprites and draw commands keep.
  static std::shared_ptr<Texture> create(int width, int height, Color fill = Color::clear());
  // A shared texture of this size that `paint` fills on first use of its pixels.
  static std::shared_ptr<Texture> deferred(int width, int height, Painter paint);

  // The size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  // True when the texture has no pixels.
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  // A unique number for this texture, never reused, so caches can tell textures apart.
  std::uint64_t id() const { return id_; }
  // Moves on every change of the pixels or of the sampling; the renderer re-uploads when it does.
  std::uint64_t version() const { return version_; }

  // False for a deferred texture nothing has painted yet.
  bool painted() const { return !paint_; }
  // Paints a deferred texture now rather than at its first use; nothing for one already painted.
  void paint() const { paintIfDeferred(); }

  // Changes the size; every pixel becomes `fill` (a recipe not yet painted is dropped).
  void resize(int width, int height, Color fill = Color::clear());
  // The pixel at (x, y), y counted from the bottom; clear outside the texture.
  Color pixel(int x, int y) const;
  // Sets one pixel; outside the texture nothing happens.
  void setPixel(int x, int y, Color color);
  // Sets every pixel to one colour.
  void fill(Color color);

  // The raw RGBA8 bytes, width * height * 4 of them, bottom row first.
  const std::vector<std::uint8_t>& bytes() const {
    paintIfDeferred();
    return pixels_;
  }
  // Writable raw bytes; call markChanged() after writing through this.
  std::vector<std::uint8_t>& mutableBytes() {
    paintIfDeferred();
    return pixels_;
  }
  // Tells the renderer the pixels changed and must be uploaded again.
  void markChanged() { ++version_; }

  // How the texture is sampled and wrapped; changing either uploads it again.
  Filter filter() const { return filter_; }
  void setFilter(Filter filter);
  Wrap wrap() const { return wrap_; }
  void setWrap(Wrap wrap);
  // True when the renderer makes mipmaps for this texture (for textures seen at a slant).
  bool mipmaps() const { return mipmaps_; }
  void setMipmaps(bool mipmaps);

  // A name for logs and debugging.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

 private:
  static std::uint64_t nextId();
  void paintIfDeferred() const {
    if (paint_) paintNow();
  }
  void paintNow() const;

  int width_ = 0;
  int height_ = 0;
  // Mutable so reading a deferred texture's pixels can paint them first.
  mutable std::vector<std::uint8_t> pixels_;
  mutable Painter paint_;
  Filter filter_ = Filter::Bilinear;
  Wrap wrap_ = Wrap::Repeat;
  bool mipmaps_ = false;
  std::uint64_t id_ = nextId();
  std::uint64_t version_ = 1;
  std::string name_;
};

}  // namespace engine
