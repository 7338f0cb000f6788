#pragma once

#include <memory>
#include <string>

#include "art/figures/FigureKit.h"
#include "engine/render/Texture.h"

namespace art {

// A team's kit painted in full colour, in the layout of KitMaskTexture (u around the body, v up it:
// shorts, shirt with its trim, then skin): what a plain textured material shows as the team's kit.
class KitTexture {
 public:
  static std::shared_ptr<engine::Texture> make(const FigureKit& kit, std::string name);
};

}  // namespace art
