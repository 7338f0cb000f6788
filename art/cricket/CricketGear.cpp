/*
 * Paints the stumps, ball and shirt with CardPainter the first time each is asked for and keeps
 * the result in a function-local static. The break is a table of poses, painted side by side into
 * one wide texture and then cut into a strip of sprites. The standing and broken stumps are picked
 * out of that strip, so asking for either paints the whole break. Callers share the kept sprites,
 * so a change made to one shows wherever it is used.
 */
#include "art/cricket/CricketGear.h"

#include <array>
#include <cmath>
#include <utility>

#include "art/cricket/CardPainter.h"
#include "engine/core/Mathf.h"

namespace art {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kWood = Color::fromBytes(244, 232, 200);
constexpr Color kWoodShade = Color::fromBytes(204, 184, 142);
constexpr Color kEdge = Color::fromBytes(92, 74, 52);
constexpr Color kShadow{0.0f, 0.0f, 0.0f, 0.22f};
constexpr float kStumpLength = 86.0f;
constexpr float kStumpThickness = 8.0f;
constexpr float kBailLength = 13.0f;
constexpr float kBailThickness = 4.0f;
// The foot of the stumps in a frame, and the stumps' spacing.
constexpr float kFootY = 10.0f;
// Wider than an outlined stump (8 + 2 = 10 pixels), which leaves a one-pixel gap between upright
// stumps.
constexpr float kGap = 11.0f;
constexpr int kBallPixels = 32;
constexpr float kBallPixelsPerUnit = 200.0f;
// The frame shown as "broken": knocked back, the bails in the air.
constexpr int kBrokenFrame = 3;

// One frame of the break: each stump's lean from upright (degrees, positive towards +x) and slide along
// the ground, each bail's centre and turn. The ball comes from +x, so everything goes towards -x.
struct WicketPose {
  std::array<float, 3> lean;
  std::array<float, 3> slide;
  // Measured from the left edge of its own frame; wicket() adds the frame's offset to x only.
  std::array<Vector2, 2> bail;
  std::array<float, 2> bailTurn;
};

// The height of a resting bail's centre: 10 + 86 + 2.5 = 98.5, just above the stump tops at 96.
constexpr float kTop = kFootY + kStumpLength + 2.5f;
// One row per frame, in the order lean, slide, bail centres, bail turns. The stumps stand at x 37,
// 48 and 59 in a frame, so the resting bails at 42.5 and 53.5 bridge the two gaps.
const std::array<WicketPose, CricketGear::kBreakFrames> kBreak = {{
    {{0, 0, 0}, {0, 0, 0}, {{{42.5f, kTop}, {53.5f, kTop}}}, {0, 0}},
    {{-3, -10, -4}, {0, 0, 0}, {{{38, 106}, {50, 109}}}, {20, -25}},
    {{-6, -22, -8}, {0, 0, 0}, {{{30, 114}, {46, 118}}}, {70, -80}},
    {{-9, -32, -11}, {0, -2, 0}, {{{22, 112}, {40, 116}}}, {130, -140}},
    {{-12, -40, -13}, {0, -2, 0}, {{{14, 96}, {32, 100}}}, {180, -200}},
    {{-13, -44, -14}, {1, -3, -1}, {{{10, 13}, {26, 12}}}, {188, -186}},
}};

// The angle is taken from the vertical, hence sine for x and cosine for y: 0 gives (0, 1) and -10
// about (-0.17, 0.98), a lean towards -x.
Vector2 upAt(float degrees) {
  const float r = degrees * engine::mathf::kDeg2Rad;
  return {std::sin(r), std::cos(r)};
}

// The wider dark stroke goes down first, so that one pixel of it is left showing on each side of
// the wood.
void stump(CardPainter& p, Vector2 foot, float lean) {
  const Vector2 along = upAt(lean);
  const Vector2 top = foot + along * kStumpLength;
  p.stroke(foot, top, kStumpThickness + 2.0f, kEdge);
  p.stroke(foot, top, kStumpThickness, kWood);
  // The side away from the light on the left is in shade.
  const Vector2 side = Vector2(along.y, -along.x) * (kStumpThickness * 0.22f);
  // For an upright stump the shade is centred 1.76 pixels right of the middle and about 3 wide, so
  // it stays inside the wood's half width of 4. The offset is perpendicular to the stump and turns
  // with its lean.
  p.stroke(foot + side, top + side, kStumpThickness * 0.38f, kWoodShade);
}

void bail(CardPainter& p, Vector2 centre, float turn) {
  const float r = turn * engine::mathf::kDeg2Rad;
  const Vector2 half = Vector2(std::cos(r), std::sin(r)) * (kBailLength * 0.5f);
  p.stroke(centre - half, centre + half, kBailThickness + 1.6f, kEdge);
  p.stroke(centre - half, centre + half, kBailThickness, kWood);
}

// Draws back to front: shadow, stumps, then bails. The shadow is eight half-pixel rows from y 6 to
// 10, narrowing from 30 to 16 pixels either side of the middle.
void wicket(CardPainter& p, float left, const WicketPose& pose) {
  const float middle = left + CricketGear::kStumpsWidth * 0.5f;
  for (int y = 0; y < 8; ++y) {
    const float across = 30.0f - float(y) * 2.0f;
    p.box(middle - across, kFootY - 4.0f + float(y) * 0.5f, middle + across, kFootY - 3.5f + float(y) * 0.5f,
          kShadow);
  }
  for (int i = 0; i < 3; ++i) {
    stump(p, {middle + kGap * float(i - 1) + pose.slide[std::size_t(i)], kFootY}, pose.lean[std::size_t(i)]);
  }
  for (int i = 0; i < 2; ++i) {
    const Vector2 at = pose.bail[std::size_t(i)];
    bail(p, {left + at.x, at.y}, pose.bailTurn[std::size_t(i)]);
  }
}

}  // namespace

const SpriteStrip& CricketGear::stumpsBreaking() {
  static const SpriteStrip kStrip = [] {
    CardPainter painter(kStumpsWidth * kBreakFrames, kStumpsHeight, "Stumps");
    for (int frame = 0; frame < kBreakFrames; ++frame)
      wicket(painter, float(frame * kStumpsWidth), kBreak[std::size_t(frame)]);
    // The pivot is given as a fraction of a frame, 10 / 128 up, so the foot of the stumps sits on
    // the sprite's position in each frame.
    return SpriteStrip::cut(painter.sprite()->texture, kStumpsWidth, kStumpsHeight,
                            {0.5f, kFootY / float(kStumpsHeight)}, kStumpsPixelsPerUnit);
  }();
  return kStrip;
}

std::shared_ptr<engine::Sprite> CricketGear::stumpsStanding() {
  return stumpsBreaking().sprites.front();
}

// The index has to stay below kBreakFrames, as nothing checks it here.
std::shared_ptr<engine::Sprite> CricketGear::stumpsBroken() {
  return stumpsBreaking().sprites[kBrokenFrame];
}

std::shared_ptr<engine::Sprite> CricketGear::ball() {
  static const std::shared_ptr<engine::Sprite> kBall = [] {
    CardPainter painter(kBallPixels, kBallPixels, "Cricket ball");
    const Vector2 centre{kBallPixels * 0.5f, kBallPixels * 0.5f};
    // The dark disc has radius 15 and the ball on top 13.5, which leaves a rim of 1.5 pixels.
    painter.disc(centre, kBallPixels * 0.5f - 1.0f, kEdge);
    painter.ball(centre, kBallPixels * 0.5f - 2.5f);
    auto sprite = painter.sprite();
    // 32 pixels at 200 to the unit make the ball 0.16 units across.
    sprite->pixelsPerUnit = kBallPixelsPerUnit;
    return sprite;
  }();
  return kBall;
}

std::shared_ptr<engine::Sprite> CricketGear::shirt() {
  static const std::shared_ptr<engine::Sprite> kShirt = [] {
    constexpr int kSize = 128;
    constexpr Color kOutline = Color::fromBytes(150, 150, 156);
    constexpr Color kCloth = Color::fromBytes(255, 255, 255);
    constexpr Color kFold = Color::fromBytes(222, 222, 228);
    CardPainter p(kSize, kSize, "Shirt");
    // Outline first, then the cloth: sleeves, shoulders and body.
    for (const auto& [grow, colour] : {std::pair{5.0f, kOutline}, std::pair{0.0f, kCloth}}) {
      // Each pass paints all the parts in one colour. Finishing the outline pass before the cloth
      // starts keeps outlines from showing where sleeves, shoulders and body overlap; growing a
      // stroke by 5 leaves 2.5 pixels on each side.
      for (const float side : {-1.0f, 1.0f}) {
        p.stroke({64 + side * 26, 98}, {64 + side * 50, 72}, 22 + grow, colour);
      }
      p.stroke({40, 98}, {88, 98}, 20 + grow, colour);
      p.stroke({64, 22}, {64, 90}, 54 + grow, colour);
    }
    // The collar's V and a fold down each side.
    p.stroke({52, 104}, {64, 88}, 5.0f, kOutline);
    p.stroke({76, 104}, {64, 88}, 5.0f, kOutline);
    for (const float side : {-1.0f, 1.0f}) p.stroke({64 + side * 20, 28}, {64 + side * 22, 80}, 4.0f, kFold);
    return p.sprite();
  }();
  return kShirt;
}

}  // namespace art
