#pragma once

#include "engine/core/Behaviour.h"

namespace scenes::shootout {

// Keeps a flat picture (a quad that shows its face to a camera looking along +z) turned to the main
// camera, so that it reads from whichever view is on.
class FacesTheCamera final : public engine::Behaviour {
 public:
  void onLateFrame() override;
};

}  // namespace scenes::shootout
