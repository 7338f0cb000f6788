/*
 * Rasterises signed distances into four-byte pixels. rect(), disc(), ring(), line() and triangle()
 * each build a distance lambda and a bounding box for shape(), which turns distance into coverage
 * and blends the colour over what is already there, so the order of calls matters. A painter
 * either makes its own texture or borrows one, and the drawing code reaches both through target_.
 * deferredSprite() uses the borrowing kind inside a texture's recipe.
 */
#include "art/menu/PixelPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/textures/SourceOver.h"
#include "engine/core/Color32.h"

namespace art {

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;

float segmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float lengthSquared = Vector2::dot(ab, ab);
  // Clamping t makes points past an end measure to that end, which gives strokes their round caps.
  // With equal ends t is 0 and the stroke becomes a dot.
  const float t =
      lengthSquared > 0.0f ? std::clamp(Vector2::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return (p - (a + ab * t)).magnitude();
}

// Distance to the edge a→b, positive on the outer side of a counter-clockwise triangle.
float edge(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 d = b - a;
  const float length = d.magnitude();
  // The cross product is positive on the inner side, and dividing by -length flips it to the
  // negative-inside rule. An edge between equal corners returns 0 instead of dividing by zero.
  return length > 0.0f ? (d.x * (p.y - a.y) - d.y * (p.x - a.x)) / -length : 0.0f;
}

}  // namespace

// target_ is initialised from texture_, so texture_ must stay declared before it in the class.
PixelPainter::PixelPainter(int width, int height, Color fill)
    : width_(width),
      height_(height),
      texture_(engine::Texture::create(width, height, fill)),
      target_(texture_.get()) {
  texture_->setWrap(engine::Texture::Wrap::Clamp);
}

PixelPainter::PixelPainter(engine::Texture& target)
    : width_(target.width()), height_(target.height()), target_(&target) {}

std::shared_ptr<engine::Sprite> PixelPainter::deferredSprite(int width, int height,
                                                             std::function<void(PixelPainter&)> paint) {
  // The recipe owns paint because it can run after this call has returned; the painter lives only
  // while the recipe runs.
  auto texture =
      engine::Texture::deferred(width, height, [paint = std::move(paint)](engine::Texture& target) {
        PixelPainter painter(target);
        paint(painter);
      });
  texture->setWrap(engine::Texture::Wrap::Clamp);
  return engine::Sprite::create(texture);
}

void PixelPainter::shape(const Distance& distance, Color colour) {
  shape(distance, colour, Rect(0, 0, float(width_), float(height_)));
}

void PixelPainter::shape(const Distance& distance, Color colour, const Rect& box) {
  // The soft edge reaches half a pixel past the outline, hence the spare pixel on each side. A box
  // far off the texture gives an empty range, and no pixel is touched.
  const int x0 = std::max(0, static_cast<int>(std::floor(box.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(box.y)) - 1);
  const int x1 = std::min(width_, static_cast<int>(std::ceil(box.x + box.width)) + 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(box.y + box.height)) + 1);
  // The box is cut to the texture above, so its bytes are read and written straight, the texture told
  // of the change once rather than once a pixel.
  std::vector<std::uint8_t>& bytes = target_->mutableBytes();
  const engine::Color32 opaque = engine::Color32::fromColor(colour);
  bool changed = false;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // A distance of 0 at the pixel's centre gives half coverage, -0.2 gives 0.7, and -0.5 or
      // less gives 1.
      const float inside = std::clamp(0.5f - distance({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
      if (inside <= 0.0f) continue;
      // Rows follow one another from y 0, with four bytes to a pixel in the order r, g, b, a.
      std::uint8_t* pixel = &bytes[(static_cast<std::size_t>(y) * width_ + x) * 4];
      // An opaque colour covering all of a pixel is what the blend would give, without reading it.
      const bool covers = inside >= 1.0f && colour.a == 1.0f;
      const engine::Color32 blended =
          covers ? opaque
                 : engine::Color32::fromColor(sourceOver(
                       colour, inside, engine::Color32{pixel[0], pixel[1], pixel[2], pixel[3]}.toColor()));
      pixel[0] = blended.r;
      pixel[1] = blended.g;
      pixel[2] = blended.b;
      pixel[3] = blended.a;
      changed = true;
    }
  }
  if (changed) target_->markChanged();
}

void PixelPainter::verticalGradient(Color bottom, Color top) {
  for (int y = 0; y < height_; ++y) {
    // Rows are sampled at their centres, so with 200 rows the lowest is already 0.0025 of the way
    // to top. The colour replaces what was there, so a gradient has to come before the shapes.
    const Color c = Color::lerp(bottom, top, (y + 0.5f) / height_);
    for (int x = 0; x < width_; ++x) target_->setPixel(x, y, c);
  }
}

void PixelPainter::rect(const Rect& box, Color colour, float cornerRadius) {
  const Vector2 centre(box.x + box.width / 2, box.y + box.height / 2);
  // The box shrinks by the radius here and the distance grows it back, which rounds the corners.
  // For a 40 by 60 box with radius 10, half is (10, 20); the box's corner gives q (10, 10) and a
  // distance of 14.14 - 10 = 4.14, outside.
  const Vector2 half(box.width / 2 - cornerRadius, box.height / 2 - cornerRadius);
  shape(
      [=](Vector2 p) {
        const float qx = std::fabs(p.x - centre.x) - half.x;
        const float qy = std::fabs(p.y - centre.y) - half.y;
        // The same as the hypotenuse of the parts outside, which only the corners need.
        const float outside = qx > 0.0f && qy > 0.0f ? std::hypot(qx, qy) : std::max(std::max(qx, qy), 0.0f);
        return outside + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
      },
      colour, box);
}

void PixelPainter::disc(Vector2 centre, float radius, Color colour) {
  shape([=](Vector2 p) { return (p - centre).magnitude() - radius; }, colour,
        Rect(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius));
}

void PixelPainter::ring(Vector2 centre, float radius, float thickness, Color colour) {
  // radius runs along the middle of the band: radius 21 with thickness 3 paints from 19.5 to 22.5.
  const float outer = radius + thickness / 2;
  shape([=](Vector2 p) { return std::fabs((p - centre).magnitude() - radius) - thickness / 2; }, colour,
        Rect(centre.x - outer, centre.y - outer, 2 * outer, 2 * outer));
}

void PixelPainter::line(Vector2 from, Vector2 to, float thickness, Color colour) {
  const float r = thickness / 2;
  const Rect box(std::min(from.x, to.x) - r, std::min(from.y, to.y) - r, std::fabs(to.x - from.x) + thickness,
                 std::fabs(to.y - from.y) + thickness);
  shape([=](Vector2 p) { return segmentDistance(p, from, to) - r; }, colour, box);
}

void PixelPainter::triangle(Vector2 a, Vector2 b, Vector2 c, Color colour) {
  // Counter-clockwise, so the outer side of every edge is the same.
  if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0.0f) std::swap(b, c);
  const float minX = std::min({a.x, b.x, c.x});
  const float minY = std::min({a.y, b.y, c.y});
  const Rect box(minX, minY, std::max({a.x, b.x, c.x}) - minX, std::max({a.y, b.y, c.y}) - minY);
  // A point is inside only if it is on the inner side of all three edges, so the largest distance
  // decides.
  shape([=](Vector2 p) { return std::max({edge(p, a, b), edge(p, b, c), edge(p, c, a)}); }, colour, box);
}

std::shared_ptr<engine::Sprite> PixelPainter::sprite() const {
  return engine::Sprite::create(texture_);
}

}  // namespace art
