#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// A 1 x 1 white texture: what a material without "_MainTex" samples.
const std::shared_ptr<Texture>& whiteTexture();
// A 1 x 1 clear black texture: what a mask-recolouring material without "_MaskTex" samples, so its
// sprites keep their own colours.
const std::shared_ptr<Texture>& blackTexture();
// A soft round dot, white with alpha falling off to the edge: the particles' default picture.
const std::shared_ptr<Texture>& defaultParticleTexture();

}  // namespace engine
