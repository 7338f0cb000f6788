#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace football {

class CoreGame;

// The trigger along a touchline: a ball that crosses it during open play stops play for a throw-in;
// field players that run into it turn back to their homes.
class Banda_Script final : public engine::Behaviour {
 public:
  // How long play stands still before the throw-in is set up.
  static constexpr float kDelayBeforeThrowIn = 2.0f;

  engine::Ref<engine::GameObject> sphere;

  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;

  // What the touchline does when this object enters it; the trigger callback passes the collider's object.
  void entered(engine::GameObject& other);

  // A field player who runs into a line without the ball turns back home and cannot be picked for a
  // moment; the goal lines do the same.
  static void sendPlayerHome(engine::GameObject& player, const engine::GameObject* ballOwner);

 private:
  engine::Ref<CoreGame> coreGame_;
};

}  // namespace football
