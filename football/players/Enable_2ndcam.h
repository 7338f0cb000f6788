#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace football {

// The switch from the presentation view to the match, bound to on-screen controls.
class Enable_2ndcam final : public engine::Behaviour {
 public:
  static void reflect(engine::TypeBuilder<Enable_2ndcam>& t);

  Enable_2ndcam() = default;
  Enable_2ndcam(const Enable_2ndcam&) = default;

  engine::Ref<engine::GameObject> Secondcam;
  engine::Ref<engine::GameObject> secondplayerss;
  engine::Ref<engine::GameObject> firstplayers;

  // Shows the second camera and the second line-up, hides the first line-up and this control.
  void enable2nd();
  // Loads the match.
  void startMatch();
};

}  // namespace football
