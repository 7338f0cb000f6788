#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace football {
class CoreGame;
}

// The match has two components of this name: the marker under the selected player that the ball
// points at its player (football/players) and this one, the screen's arrow of where the stick steers.
// Each lives in its own folder, and this one in the menus' namespace.
namespace football::menus {

// Points its object where the player steers, relative to the match camera, whenever the stick is off
// centre.
class RotateSelector final : public engine::Behaviour {
 public:
  RotateSelector() = default;
  RotateSelector(const RotateSelector&) = default;

  void onStart() override;
  void onFrame() override;

 private:
  engine::Ref<CoreGame> coreGame;
};

}  // namespace football::menus
