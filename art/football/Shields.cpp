/*
 * Paints a team's crest as a sprite: a gold-rimmed shield with the team's letters on a band above
 * a ball and a stripe. make() hands the texture a painter that works pixel by pixel: inside()
 * measures the distance to the outline, which gives soft edges and the rim, and fieldAt() picks
 * the colour within, asking ballAt() for the ball. The letters go on last, over the finished band.
 * Shapes are described in crest units from -1 to 1, and the painter converts pixels to these units
 * and the band's edges back to pixels.
 */
#include "art/football/Shields.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "art/football/BlockLetters.h"
#include "engine/render/Texture.h"

namespace art {

namespace {

using engine::Color;

constexpr Color kGold{0.96f, 0.78f, 0.30f};
constexpr Color kGoldDark{0.70f, 0.50f, 0.14f};
constexpr Color kBallWhite{0.97f, 0.97f, 0.97f};
constexpr Color kBallDark{0.10f, 0.10f, 0.12f};
constexpr Color kLetterLight{1.0f, 1.0f, 1.0f};
constexpr Color kLetterDark{0.08f, 0.08f, 0.10f};

// The crest in its own units: x from -1 to 1, y from -1 (the point) to 1.
constexpr float kTop = 0.90f;
constexpr float kHalfWidth = 0.92f;
constexpr float kCornerRadius = 0.14f;
// Below this height the sides curve in to the point.
constexpr float kShoulder = -0.20f;
constexpr float kTip = -0.98f;
constexpr float kRimWidth = 0.075f;
// The band across the top that carries the code, and the gold line under it.
constexpr float kBandBottom = 0.36f;
constexpr float kDividerWidth = 0.05f;
// The ball of the lower field.
constexpr float kBallCentreY = -0.28f;
// The ball spans y from -0.55 to -0.01, clear of the band, and is wider than the stripe behind it.
constexpr float kBallRadius = 0.27f;
constexpr float kStripeHalfWidth = 0.16f;
// Three letters at this scale are 85 pixels wide and 35 high.
constexpr int kLetterScale = 5;

struct TeamCode {
  std::string_view team;
  std::string_view code;
};
// Names match exactly, capitals included. EEUU is the one entry that the fallback in code() would
// spell differently: EEU, not USA.
constexpr std::array<TeamCode, 7> kCodes = {{{"France", "FRA"},
                                             {"England", "ENG"},
                                             {"Brazil", "BRA"},
                                             {"Argentina", "ARG"},
                                             {"Italy", "ITA"},
                                             {"EEUU", "USA"},
                                             {"Germany", "GER"}}};

Color mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color shade(Color c, float f) {
  return {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f), c.a};
}

// Perceived brightness from 0 to 1, with green counting most; make() uses it to pick letters that
// stand out from the trim.
float luminance(Color c) {
  return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// How far inside the outline a point lies (negative outside), roughly in crest units.
float inside(float x, float y) {
  float halfWidth = kHalfWidth;
  if (y < kShoulder) {
    // Runs from 0 at the shoulder to 1 at the tip. At y = -0.59 it is 0.5, and the half width is
    // 0.92 * 0.75^0.6, about 0.77.
    const float t = std::min(1.0f, (kShoulder - y) / (kShoulder - kTip));
    halfWidth = kHalfWidth * std::pow(std::max(0.0f, 1.0f - t * t), 0.6f);
  }
  // The nearer of the side and the top edge counts. The side is measured level, not at right
  // angles to the curve, so the distance is approximate down there.
  float d = std::min(halfWidth - std::fabs(x), kTop - y);
  // The top corners are rounded.
  const float cx = kHalfWidth - kCornerRadius;
  const float cy = kTop - kCornerRadius;
  // Beyond the centre of the corner's circle the distance to its arc replaces the straight edges:
  // (0.92, 0.90) gives 0.14 - 0.198, just outside.
  if (std::fabs(x) > cx && y > cy) {
    d = kCornerRadius - std::hypot(std::fabs(x) - cx, y - cy);
  }
  return d;
}

// Inside a regular pentagon of this radius around the origin, pointing up.
bool inPentagon(float x, float y, float radius) {
  constexpr float kPi = 3.14159265f;
  for (int i = 0; i < 5; ++i) {
    const float a = kPi / 2.0f + static_cast<float>(i) * 2.0f * kPi / 5.0f + kPi / 5.0f;
    // `a` is the direction in which one side faces, and radius * cos(36 degrees) is that side's
    // distance from the centre. A point past any one side is outside.
    if (x * std::cos(a) + y * std::sin(a) > radius * std::cos(kPi / 5.0f)) return false;
  }
  return true;
}

Color ballAt(float x, float y) {
  const float dx = x;
  const float dy = y - kBallCentreY;
  const float r = std::hypot(dx, dy);
  // A dark ring 0.03 wide outlines the ball, which keeps it apart from a pale shirt or trim.
  if (r > kBallRadius - 0.03f) return kBallDark;
  if (inPentagon(dx, dy, kBallRadius * 0.36f)) return kBallDark;
  // The patches that the ball's curve cuts at its edge.
  constexpr float kPi = 3.14159265f;
  for (int i = 0; i < 5; ++i) {
    // The same five directions as the pentagon's sides, so each patch lies opposite a side.
    const float a = kPi / 2.0f + static_cast<float>(i) * 2.0f * kPi / 5.0f + kPi / 5.0f;
    const float px = dx - std::cos(a) * kBallRadius * 0.95f;
    const float py = dy - std::sin(a) * kBallRadius * 0.95f;
    if (std::hypot(px, py) < kBallRadius * 0.28f) return kBallDark;
  }
  return shade(kBallWhite, 0.92f + 0.08f * (dy / kBallRadius));
}

Color fieldAt(float x, float y, Color shirt, Color trim) {
  // The tests run from the top down and from front to back: band, gold line, ball, then stripe or
  // shirt. Testing the stripe before the ball would paint it over the ball.
  if (y > kBandBottom + kDividerWidth) return trim;
  if (y > kBandBottom) return kGold;
  const float ball = std::hypot(x, y - kBallCentreY);
  if (ball < kBallRadius) return ballAt(x, y);
  return std::fabs(x) < kStripeHalfWidth ? trim : shirt;
}

}  // namespace

std::string Shields::code(std::string_view teamName) {
  for (const TeamCode& c : kCodes) {
    if (c.team == teamName) return std::string(c.code);
  }
  std::string letters;
  for (char c : teamName) {
    // Skips spaces and marks, so "St. Kitts" gives STK. A name with fewer than three letters gives
    // a shorter code, or an empty one, which draws nothing.
    if (std::isalpha(static_cast<unsigned char>(c)) && letters.size() < 3) {
      letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  return letters;
}

std::shared_ptr<engine::Sprite> Shields::make(std::string_view teamName, Color shirt, Color trim) {
  const std::string letters = code(teamName);
  // The painter holds its own copies of the colours and letters, so it does not depend on the
  // storage behind `teamName`.
  auto texture = engine::Texture::deferred(kWidth, kHeight, [shirt, trim, letters](engine::Texture& t) {
    const float pixel = 2.0f / static_cast<float>(kWidth);
    for (int py = 0; py < kHeight; ++py) {
      for (int px = 0; px < kWidth; ++px) {
        const float x = (static_cast<float>(px) + 0.5f) / kWidth * 2.0f - 1.0f;
        const float y = (static_cast<float>(py) + 0.5f) / kHeight * 2.0f - 1.0f;
        const float d = inside(x, y);
        // Coverage of the pixel by the shield: one half on the outline itself, full from half a
        // pixel inside, nothing from half a pixel outside.
        const float outer = std::clamp(d / pixel + 0.5f, 0.0f, 1.0f);
        if (outer <= 0.0f) continue;
        const Color rim = mix(kGoldDark, kGold, 0.5f + 0.5f * y);
        // The same ramp moved inwards by the rim's width, so the rim blends into the field over
        // one pixel.
        const float inner = std::clamp((d - kRimWidth) / pixel + 0.5f, 0.0f, 1.0f);
        // Light from above: the field is a little brighter at the top, as if domed.
        const Color field = shade(fieldAt(x, y, shirt, trim), 0.86f + 0.16f * (y + 1.0f) * 0.5f);
        Color c = mix(rim, field, inner);
        // Set after the mix, which also blends alpha, so that the shield's edge alone decides the
        // transparency.
        c.a = outer;
        t.setPixel(px, py, c);
      }
    }
    const Color letterColour = luminance(trim) > 0.55f ? kLetterDark : kLetterLight;
    const Color shadowColour = luminance(trim) > 0.55f ? shade(trim, 0.75f) : shade(trim, 0.45f);
    const int width = BlockLetters::width(letters, kLetterScale);
    // From crest units to pixel rows: the band starts at (0.41 + 1) / 2 = 0.705 of the height and
    // ends at 0.95.
    const int bandBottom = static_cast<int>((kBandBottom + kDividerWidth + 1.0f) * 0.5f * kHeight);
    const int bandTop = static_cast<int>((kTop + 1.0f) * 0.5f * kHeight);
    const int height = BlockLetters::kGlyphHeight * kLetterScale;
    const int x = (kWidth - width) / 2;
    const int y = bandBottom + (bandTop - bandBottom - height) / 2;
    // The shadow goes first, one pixel right and two down, so that the letters cover it where they
    // overlap.
    BlockLetters::draw(t, letters, x + 1, y - 2, kLetterScale, shadowColour);
    BlockLetters::draw(t, letters, x, y, kLetterScale, letterColour);
  });
  texture->setWrap(engine::Texture::Wrap::Clamp);
  texture->setName("Shield " + std::string(teamName));
  auto sprite = engine::Sprite::create(texture);
  sprite->name = texture->name();
  return sprite;
}

}  // namespace art
