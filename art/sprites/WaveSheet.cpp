#include "art/sprites/WaveSheet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace art {

namespace {

constexpr engine::Color kDeep{0.10f, 0.38f, 0.78f};
constexpr engine::Color kFoam{0.80f, 0.93f, 1.0f};

}  // namespace

SpriteStrip WaveSheet::make(int frameWidth, int frameHeight) {
  // Frames stacked from the top down rather than side by side: filtering at a frame's left and right
  // edges then reads the texture's clamped edge, never the neighbouring frame, so tiles join cleanly.
  auto texture = engine::Texture::create(frameWidth, frameHeight * kFrames);
  texture->setName("Wave");
  texture->setWrap(engine::Texture::Wrap::Clamp);
  const float h = float(frameHeight);
  for (int frame = 0; frame < kFrames; ++frame) {
    // One whole wave per frame width, moved on a quarter each frame, so neighbours join.
    const float shift = float(frame) / float(kFrames);
    for (int x = 0; x < frameWidth; ++x) {
      const float u = (float(x) + 0.5f) / float(frameWidth) + shift;
      const float crest = h * (0.55f + 0.22f * std::sin(u * 2.0f * engine::mathf::kPi));
      for (int y = 0; y < frameHeight; ++y) {
        const float py = float(y) + 0.5f;
        const float below = crest - py;
        const float alpha = std::clamp(below + 0.5f, 0.0f, 1.0f) * std::clamp(py / 3.0f, 0.0f, 1.0f);
        const float foam = std::clamp(1.0f - below / 3.0f, 0.0f, 1.0f);
        const engine::Color c = engine::Color::lerp(kDeep, kFoam, foam * foam);
        texture->setPixel(x, (kFrames - 1 - frame) * frameHeight + y, c.withAlpha(alpha));
      }
    }
  }
  return SpriteStrip::cut(texture, frameWidth, frameHeight, {0.0f, 0.5f});
}

}  // namespace art
