/*
 * Paints the frames of a bouncing ball side by side in one texture and cuts them into sprites.
 * Each frame derives height, squash, spin and shadow from its phase in the loop, then blends the
 * shadow and the ball over it pixel by pixel. The shadow must go first, as blending puts each new
 * layer on top.
 */
#include "art/sprites/BouncingBallSheet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace art {

namespace {

using engine::Color;

constexpr Color kBall{0.96f, 0.55f, 0.16f};
constexpr Color kStripe{0.98f, 0.93f, 0.82f};
constexpr Color kShadow{0.05f, 0.08f, 0.12f, 0.35f};

// Blends `c` over the pixel with coverage `alpha`.
void blend(engine::Texture& texture, int x, int y, Color c, float alpha) {
  if (alpha <= 0.0f) return;
  const Color under = texture.pixel(x, y);
  const float a = std::clamp(alpha * c.a, 0.0f, 1.0f);
  const float outA = a + under.a * (1.0f - a);
  const auto mix = [&](float top, float bottom) {
    // Colours are stored unmultiplied, so the weighted sum is divided by the new alpha. Half
    // coverage over a 0.35 shadow gives 0.5 + 0.35 * 0.5 = 0.675.
    return outA > 0.0f ? (top * a + bottom * under.a * (1.0f - a)) / outA : 0.0f;
  };
  texture.setPixel(x, y, {mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), outA});
}

void drawFrame(engine::Texture& texture, int frame, int size) {
  const float s = float(size);
  // Phase stops at 7/8: a frame at phase 1 would repeat frame 0 and stall the loop.
  const float phase = float(frame) / float(BouncingBallSheet::kFrames);
  // Height above the ground follows a bounce: highest at phase 0, on the ground at phase 0.5.
  const float height = std::fabs(std::cos(phase * engine::mathf::kPi));
  // Squash runs from 1 at height 0.2 down to 0.7 on the ground, without a jump.
  const float squash = height < 0.2f ? 1.0f - (0.2f - height) * 1.5f : 1.0f;
  const float radius = s * 0.2f;
  const float ry = radius * squash;
  // Widening by the square root keeps rx * rx * ry constant, so the ball seems to keep its volume.
  const float rx = radius / std::sqrt(squash);
  const float ground = s * 0.12f;
  const float cx = s * 0.5f;
  // Adding ry rests the ball's underside on the ground line at height 0. At size 64 the top of the
  // highest frame reaches about 60, inside the frame.
  const float cy = ground + ry + height * s * 0.42f;
  const float spin = phase * 2.0f * engine::mathf::kPi;
  const float shadowRx = radius * (1.2f - 0.5f * height);
  const float shadowRy = shadowRx * 0.25f;
  const int x0 = frame * size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float px = float(x) + 0.5f;
      const float py = float(y) + 0.5f;
      const float shadowDistance = std::hypot((px - cx) / shadowRx, (py - ground) / shadowRy);
      blend(texture, x0 + x, y, kShadow, std::clamp((1.0f - shadowDistance) * 3.0f, 0.0f, 1.0f));

      const float nx = (px - cx) / rx;
      const float ny = (py - cy) / ry;
      const float distance = std::hypot(nx, ny);
      // Multiplying by the radius turns the normalised distance into roughly pixels, giving a soft
      // edge about one pixel wide.
      const float coverage = std::clamp((1.0f - distance) * radius, 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      // A band across the ball, turned with the spin.
      const float across = nx * std::cos(spin) + ny * std::sin(spin);
      Color c = std::fabs(across) < 0.22f ? kStripe : kBall;
      // Light from the top-left.
      const float light =
          std::clamp(0.75f + 0.35f * (-nx * 0.5f + ny * 0.7f) - 0.25f * distance * distance, 0.4f, 1.15f);
      c = {std::min(1.0f, c.r * light), std::min(1.0f, c.g * light), std::min(1.0f, c.b * light), 1.0f};
      blend(texture, x0 + x, y, c, coverage);
    }
  }
}

}  // namespace

SpriteStrip BouncingBallSheet::make(int frameSize) {
  auto texture = engine::Texture::create(frameSize * kFrames, frameSize);
  texture->setName("BouncingBall");
  texture->setWrap(engine::Texture::Wrap::Clamp);
  for (int frame = 0; frame < kFrames; ++frame) drawFrame(*texture, frame, frameSize);
  return SpriteStrip::cut(texture, frameSize, frameSize);
}

}  // namespace art
