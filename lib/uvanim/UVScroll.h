#pragma once

#include "engine/core/Behaviour.h"

namespace lib {

// Scrolls the main texture of its renderer's shared material endlessly with game time, so every object
// using that material scrolls together.
class UVScroll : public engine::Behaviour {
 public:
  void onStart() override;
  void onFrame() override;

 private:
  // Texture widths per second.
  float scrollSpeedX = 0.1f;
  float scrollSpeedY = 0.1f;
};

}  // namespace lib
