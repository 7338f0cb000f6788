#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AnimatorController;
class GameObject;
}  // namespace engine

namespace penalty {

// Turns a scene that was set up for the player's kick over to the computer's kick, for good: the
// computer's kicker comes on, the player's goes, the main camera is removed and the keeper moves by his
// own animation. Its flag tells the computer shooter to load the scene again for the player's next kick.
class Second_cam final : public engine::Behaviour {
 public:
  static inline bool Secondcam = false;

  Second_cam() = default;
  Second_cam(const Second_cam&) = default;

  engine::Ref<engine::GameObject> Realbal;
  engine::Ref<engine::GameObject> KIckplayer;
  engine::Ref<engine::GameObject> Userplayer;
  engine::Ref<engine::GameObject> Maincam;
  engine::Ref<engine::GameObject> line;
  engine::Ref<engine::GameObject> keeper;
  engine::Ref<engine::GameObject> pause;
  std::shared_ptr<const engine::AnimatorController> anim;

  void onEnable() override;
  void onFrame() override;
};

}  // namespace penalty
