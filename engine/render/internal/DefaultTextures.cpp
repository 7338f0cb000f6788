/*
 * Builds small shared textures, each on its first request and then kept for the rest of the run.
 * Callers get the same object every time, so changing one changes it for all its users.
 */
#include "engine/render/internal/DefaultTextures.h"

#include <algorithm>
#include <cmath>

namespace engine {

const std::shared_ptr<Texture>& whiteTexture() {
  static const std::shared_ptr<Texture> kWhite = [] {
    auto texture = Texture::create(1, 1, Color::white());
    texture->setName("White");
    return texture;
  }();
  return kWhite;
}

const std::shared_ptr<Texture>& blackTexture() {
  static const std::shared_ptr<Texture> kBlack = [] {
    auto texture = Texture::create(1, 1, Color::clear());
    texture->setName("Black");
    return texture;
  }();
  return kBlack;
}

const std::shared_ptr<Texture>& defaultParticleTexture() {
  static const std::shared_ptr<Texture> kDot = [] {
    constexpr int kSize = 64;
    auto texture = Texture::create(kSize, kSize);
    texture->setName("ParticleDot");
    texture->setWrap(Texture::Wrap::Clamp);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Pixel centres map to -1..1: column 0 gives -0.984 and column 63 gives 0.984, which keeps
        // the dot symmetric.
        const float dx = (float(x) + 0.5f) / kSize * 2.0f - 1.0f;
        const float dy = (float(y) + 0.5f) / kSize * 2.0f - 1.0f;
        // Runs from 1 at the middle to 0 at radius 1 and beyond, so the corners are clear.
        const float edge = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
        // The smoothstep curve flattens both ends of the falloff: 0.5 stays 0.5, while 0.25 drops
        // to 0.156.
        texture->setPixel(x, y, Color(1, 1, 1, edge * edge * (3.0f - 2.0f * edge)));
      }
    }
    return texture;
  }();
  return kDot;
}

}  // namespace engine
