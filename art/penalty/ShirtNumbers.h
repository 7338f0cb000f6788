#pragma once

#include <memory>

#include "engine/platform/ResourceRegistry.h"
#include "engine/render/Texture.h"

namespace art {

// Shirt numbers: white block digits with a dark edge on a see-through ground, as the resources
// "Numbers/number2" to "Numbers/number21".
class ShirtNumbers {
 public:
  static constexpr int kFirst = 2;
  static constexpr int kLast = 21;

  static std::shared_ptr<engine::Texture> number(int value);
  // Adds every number under its resource name.
  static void registerAll(engine::ResourceRegistry& registry);
};

}  // namespace art
