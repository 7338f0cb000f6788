/*
 * Rasterises simple shapes pixel by pixel: a soft-edged shape works out how far a pixel's centre
 * lies inside its edge, cover() turns that distance into a coverage, and blend() mixes the colour
 * into the target. The ball and the trophy are built from these shapes, so later calls lie over
 * earlier ones and call order is layer order. Words go through BlockLetters to the same target.
 * Both constructors fill target_, but only the sizing one fills texture_, which sprite() needs.
 */
#include "art/cricket/CardPainter.h"

#include <algorithm>
#include <cmath>

#include "art/football/BlockLetters.h"
#include "art/textures/SourceOver.h"

namespace art {

using engine::Color;
using engine::Vector2;

// target_ borrows from texture_, which works because texture_ is declared, and so initialised,
// first.
CardPainter::CardPainter(int width, int height, std::string_view name)
    : width_(width),
      height_(height),
      texture_(engine::Texture::create(width, height)),
      target_(texture_.get()) {
  texture_->setName(std::string(name));
  texture_->setWrap(engine::Texture::Wrap::Clamp);
}

// Keeps a bare pointer, so the texture must outlive the painter.
CardPainter::CardPainter(engine::Texture& target)
    : width_(target.width()), height_(target.height()), target_(&target) {}

// Fades over one pixel: half a pixel inside is 1, on the edge 0.5, half a pixel outside 0.
float CardPainter::cover(float distance) {
  return std::clamp(distance + 0.5f, 0.0f, 1.0f);
}

void CardPainter::blend(int x, int y, Color colour, float coverage) {
  // Shapes do not clip themselves, so this check is what lets them overhang the texture.
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0f) return;
  target_->setPixel(x, y, sourceOver(colour, coverage, target_->pixel(x, y)));
}

float CardPainter::roundedInside(float x, float y, float inset, float radius) const {
  // Signed distance inside a rectangle inset from the texture's edge, with round corners.
  const float halfW = width_ * 0.5f - inset;
  const float halfH = height_ * 0.5f - inset;
  const float qx = std::fabs(x - width_ * 0.5f) - (halfW - radius);
  const float qy = std::fabs(y - height_ * 0.5f) - (halfH - radius);
  // With either q above zero the first term counts, otherwise the second. On a 100 by 60 card with
  // radius 10 and no inset, the middle gives qx = -40 and qy = -20, so it lies 10 + 20 = 30 pixels
  // inside; the corner point gives 10 and 10, so 10 - 14.1 = -4.1, outside.
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
  return radius - outside;
}

void CardPainter::roundedCard(Color bottom, Color top, float cornerRadius) {
  for (int y = 0; y < height_; ++y) {
    const float t = (float(y) + 0.5f) / float(height_);
    const Color colour = Color::lerp(bottom, top, t);
    for (int x = 0; x < width_; ++x)
      blend(x, y, colour, cover(roundedInside(x + 0.5f, y + 0.5f, 0.0f, cornerRadius)));
  }
}

void CardPainter::frame(Color colour, float cornerRadius, float thickness) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float inside = roundedInside(x + 0.5f, y + 0.5f, 0.0f, cornerRadius);
      // The smaller coverage keeps only pixels inside the edge but no deeper than the thickness:
      // at thickness 4, a depth of 2 gives 1 and a depth of 6 gives 0.
      blend(x, y, colour, std::min(cover(inside), cover(thickness - inside)));
    }
  }
}

void CardPainter::disc(Vector2 centre, float radius, Color colour) {
  for (int y = int(centre.y - radius - 1); y <= int(centre.y + radius + 1); ++y) {
    for (int x = int(centre.x - radius - 1); x <= int(centre.x + radius + 1); ++x) {
      blend(x, y, colour, cover(radius - std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y)));
    }
  }
}

void CardPainter::stroke(Vector2 from, Vector2 to, float thickness, Color colour) {
  const float half = thickness * 0.5f;
  const Vector2 along = to - from;
  // The floor keeps a stroke with equal ends from dividing by zero; it comes out as a dot.
  const float length2 = std::max(along.x * along.x + along.y * along.y, 1e-6f);
  const int x0 = int(std::min(from.x, to.x) - half - 1);
  const int x1 = int(std::max(from.x, to.x) + half + 1);
  const int y0 = int(std::min(from.y, to.y) - half - 1);
  const int y1 = int(std::max(from.y, to.y) + half + 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const Vector2 p{x + 0.5f - from.x, y + 0.5f - from.y};
      const float t = std::clamp((p.x * along.x + p.y * along.y) / length2, 0.0f, 1.0f);
      blend(x, y, colour, cover(half - std::hypot(p.x - along.x * t, p.y - along.y * t)));
    }
  }
}

void CardPainter::box(float xMin, float yMin, float xMax, float yMax, Color colour) {
  // Partly covered rows and columns are filled whole: 2.3 to 5.1 paints pixels 2 to 5.
  for (int y = int(yMin); y < int(std::ceil(yMax)); ++y) {
    for (int x = int(xMin); x < int(std::ceil(xMax)); ++x) blend(x, y, colour, 1.0f);
  }
}

void CardPainter::words(std::string_view text, float centreX, float y, int scale, Color colour) {
  // Shrinks until at least 16 pixels of the width are spare. It stops at scale 1, where a long
  // text may still overrun.
  int fitted = scale;
  while (fitted > 1 && BlockLetters::width(text, fitted) > width_ - 16) --fitted;
  const int left = int(centreX) - BlockLetters::width(text, fitted) / 2;
  // A soft shadow first, so the letters read on any background.
  BlockLetters::draw(*target_, text, left + std::max(1, fitted / 3), int(y) - std::max(1, fitted / 3), fitted,
                     Color(0, 0, 0, 0.35f));
  BlockLetters::draw(*target_, text, left, int(y), fitted, colour);
}

void CardPainter::ball(Vector2 centre, float radius) {
  disc(centre, radius, Color::fromBytes(178, 24, 32));
  disc(centre + Vector2{-radius * 0.3f, radius * 0.3f}, radius * 0.35f, Color(1, 1, 1, 0.18f));
  // The seam runs across the ball, slightly curved, with its stitches.
  const Vector2 a = centre + Vector2{-radius * 0.75f, -radius * 0.55f};
  const Vector2 b = centre + Vector2{radius * 0.75f, radius * 0.55f};
  stroke(a, b, std::max(1.5f, radius * 0.12f), Color::fromBytes(245, 235, 220));
  for (int i = 1; i < 6; ++i) {
    const Vector2 on = a + (b - a) * (float(i) / 6.0f);
    stroke(on + Vector2{-radius * 0.09f, radius * 0.12f}, on + Vector2{radius * 0.09f, -radius * 0.12f},
           std::max(1.0f, radius * 0.06f), Color::fromBytes(245, 235, 220));
  }
}

void CardPainter::trophy(Vector2 base, float height, Color gold) {
  const Color shade = Color(gold.r * 0.7f, gold.g * 0.7f, gold.b * 0.7f, gold.a);
  // The parts are sized in tenths of the height. At height 100 the plinth's steps end at 12 and
  // 20, the stem's line at 42, and the rim spans 76 to 84.
  const float unit = height / 10.0f;
  box(base.x - unit * 2.4f, base.y, base.x + unit * 2.4f, base.y + unit * 1.2f, shade);
  box(base.x - unit * 1.6f, base.y + unit * 1.2f, base.x + unit * 1.6f, base.y + unit * 2.0f, gold);
  stroke({base.x, base.y + unit * 2.0f}, {base.x, base.y + unit * 4.2f}, unit * 0.9f, gold);
  // The bowl: a half disc under a rim, with two handles.
  const Vector2 bowl{base.x, base.y + unit * 7.6f};
  // Stopping the rows at the disc's centre leaves the lower half, and the rim drawn next covers
  // the flat cut.
  for (int y = int(base.y + unit * 4.0f); y <= int(bowl.y); ++y) {
    for (int x = int(base.x - unit * 3.3f); x <= int(base.x + unit * 3.3f); ++x) {
      blend(x, y, gold, cover(unit * 3.2f - std::hypot(x + 0.5f - bowl.x, (y + 0.5f - bowl.y) * 0.95f)));
    }
  }
  box(base.x - unit * 3.4f, bowl.y, base.x + unit * 3.4f, bowl.y + unit * 0.8f, shade);
  for (const float side : {-1.0f, 1.0f}) {
    stroke({base.x + side * unit * 3.1f, bowl.y - unit * 0.2f},
           {base.x + side * unit * 4.2f, bowl.y - unit * 1.2f}, unit * 0.55f, gold);
    stroke({base.x + side * unit * 4.2f, bowl.y - unit * 1.2f},
           {base.x + side * unit * 2.2f, bowl.y - unit * 2.8f}, unit * 0.55f, gold);
  }
  disc({base.x - unit * 1.2f, bowl.y - unit * 1.0f}, unit * 0.7f, Color(1, 1, 1, 0.35f));
}

std::shared_ptr<engine::Sprite> CardPainter::sprite() const {
  auto made = engine::Sprite::create(texture_);
  made->name = texture_->name();
  return made;
}

}  // namespace art
