#pragma once

#include <memory>
#include <optional>

#include "art/figures/HumanoidRig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace penalty {

// Switches between the front view (behind the kicker) and the back view (behind the goal, while the
// player keeps goal). In the back view the keeper, the net and the wall are drawn see-through, so the
// shot reads through them.
class SwitchCamera final : public engine::Behaviour {
 public:
  static constexpr float kSeeThroughAlpha = 0.4f;

  static void reflect(engine::TypeBuilder<SwitchCamera>& t);

  static inline engine::Ref<SwitchCamera> share;

  SwitchCamera() = default;
  SwitchCamera(const SwitchCamera&) = default;

  engine::Ref<engine::GameObject> _cameraFront;
  engine::Ref<engine::GameObject> _cameraBack;
  std::shared_ptr<engine::Material> _matGK1;
  std::shared_ptr<engine::Material> _matGK2;
  std::shared_ptr<engine::Material> _matGK3;
  std::shared_ptr<engine::Material> _matNetGoal;
  // The keeper's whole figure, when it is one of the game's people rather than a single textured body.
  std::optional<art::HumanoidRig::Materials> _keeperDress;

  bool IsFront() const { return _isFront; }
  void setIsFront(bool front);
  void OnToggle_BeGoalKeeper(bool val) { setIsFront(!val); }
  void onValueChange_FrontCamera(bool val) { setIsFront(val); }

  void onCreate() override;
  void onDestroy() override;

 private:
  bool _isFront = true;
};

}  // namespace penalty
