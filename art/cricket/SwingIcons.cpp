#include "art/cricket/SwingIcons.h"

#include <cmath>

#include "art/cricket/CardPainter.h"
#include "engine/core/Mathf.h"

namespace art {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kRing = Color::fromBytes(255, 255, 255, 235);
constexpr Color kFace{0.08f, 0.16f, 0.10f, 0.72f};
constexpr Color kBlade = Color::fromBytes(242, 214, 150);
constexpr Color kGrip = Color::fromBytes(40, 40, 52);
constexpr Color kArrow = Color::fromBytes(255, 214, 64);

Vector2 onCircle(Vector2 centre, float radius, float degrees) {
  const float r = degrees * engine::mathf::kDeg2Rad;
  return centre + Vector2(std::cos(r), std::sin(r)) * radius;
}

// `side` is -1 for the left swing and +1 for the right: the picture of one is the other's mirror.
std::shared_ptr<engine::Sprite> icon(float side, const char* name) {
  CardPainter p(SwingIcons::kSize, SwingIcons::kSize, name);
  const Vector2 c{SwingIcons::kSize * 0.5f, SwingIcons::kSize * 0.5f};
  p.disc(c, 62.0f, kRing);
  p.disc(c, 56.0f, kFace);
  // The bat, handle low on the far side, blade up towards the side of the stroke.
  const Vector2 handle = c + Vector2(-side * 22.0f, -30.0f);
  const Vector2 shoulder = c + Vector2(-side * 13.0f, -14.0f);
  const Vector2 toe = c + Vector2(side * 12.0f, 28.0f);
  p.stroke(handle, shoulder, 7.0f, kGrip);
  p.stroke(shoulder, toe, 15.0f, Color::fromBytes(120, 90, 50));
  p.stroke(shoulder, toe, 12.0f, kBlade);
  // The arrow: an arc over the top towards the side, with its head.
  const float start = side < 0 ? 20.0f : 160.0f;
  const float end = side < 0 ? 150.0f : 30.0f;
  constexpr int kSteps = 14;
  Vector2 last = onCircle(c, 40.0f, start);
  for (int i = 1; i <= kSteps; ++i) {
    const Vector2 next = onCircle(c, 40.0f, start + (end - start) * float(i) / kSteps);
    p.stroke(last, next, 7.0f, kArrow);
    last = next;
  }
  const Vector2 tip = onCircle(c, 40.0f, end + (side < 0 ? 12.0f : -12.0f));
  const Vector2 tangentBack = onCircle(c, 40.0f, end) - tip;
  const Vector2 across = Vector2(-tangentBack.y, tangentBack.x) * 1.1f;
  p.stroke(tip, tip + tangentBack * 1.6f + across, 7.0f, kArrow);
  p.stroke(tip, tip + tangentBack * 1.6f - across, 7.0f, kArrow);
  return p.sprite();
}

}  // namespace

std::shared_ptr<engine::Sprite> SwingIcons::left() {
  static const std::shared_ptr<engine::Sprite> kLeft = icon(-1.0f, "Swing left");
  return kLeft;
}

std::shared_ptr<engine::Sprite> SwingIcons::right() {
  static const std::shared_ptr<engine::Sprite> kRight = icon(1.0f, "Swing right");
  return kRight;
}

}  // namespace art
