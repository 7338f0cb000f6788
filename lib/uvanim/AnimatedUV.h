#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/render/Material.h"

namespace lib {

// Scrolls and stretches a material's main texture, smoothly or in steps, and puts it back as it was
// when disabled.
class AnimatedUV : public engine::Behaviour {
 public:
  // Empty: the own renderer's material, taken at the start.
  std::shared_ptr<engine::Material> material;
  // Offset change per second, or per step.
  engine::Vector2 speed;
  // Texture scale change per second, or per step.
  engine::Vector2 tileSpeed;
  // The most that is added at random to each part of `speed` at the start.
  engine::Vector2 randomSpread;
  // 0: continuous movement; else the length of one step in seconds.
  float timePerFrame = 0.0f;

  void onStart() override;
  void onFrame() override;
  void onDisable() override;

 private:
  engine::Vector2 initialTile{1.0f, 1.0f};
  engine::Vector2 initialOffset;
  float timer = 0.0f;
};

}  // namespace lib
