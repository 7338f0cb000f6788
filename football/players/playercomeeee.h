#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace football {

// A trigger volume that switches panels when a walking-out figure (tagged "playercome") reaches it.
class playercomeeee final : public engine::Behaviour {
 public:
  static constexpr std::string_view kTagPlayerCome = "playercome";

  playercomeeee() = default;
  playercomeeee(const playercomeeee&) = default;

  engine::Ref<engine::GameObject> panelopen;
  engine::Ref<engine::GameObject> panelopen2;

  void onTriggerEnter(engine::Collider& other) override;

  // What the volume does when this object enters it; the trigger callback passes the collider's object.
  void entered(engine::GameObject& other);
};

}  // namespace football
