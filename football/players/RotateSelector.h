#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace football {

class CoreGame;
class Player;

// The marker under the human's selected player. The ball keeps it under that player and tells it who
// the stick drives; the marker itself points where the player steers, relative to the match camera,
// whenever the stick is off centre, and keeps its last direction while the stick rests.
class RotateSelector final : public engine::Behaviour {
 public:
  RotateSelector() = default;
  RotateSelector(const RotateSelector&) = default;

  // The player the stick drives, set by the ball at each selection.
  engine::Ref<Player> player;
  // The marker's picture, shown in open play while the stick drives a player: at a restart, and while
  // nobody is picked, the ball stops moving the marker, which would stay behind. Optional.
  engine::Ref<engine::GameObject> drawing;

  void onStart() override;
  void onFrame() override;
  void onLateFrame() override;

 private:
  void showUnderThePlayerInOpenPlay();
  // Turns the marker to where the stick deflection (h, v) steers, as the camera sees the pitch.
  void pointAlong(const CoreGame& director, float h, float v);

  engine::Ref<CoreGame> coreGame;
};

}  // namespace football
