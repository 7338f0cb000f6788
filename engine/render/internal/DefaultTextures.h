#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// A 1 x 1 white texture: what a material without "_MainTex" samples.
const std::shared_ptr<Texture>& whiteTexture();
// A soft round dot, white with alpha falling off to the edge: the particles' default picture.
const std::shared_ptr<Texture>& defaultParticleTexture();

}  // namespace engine
