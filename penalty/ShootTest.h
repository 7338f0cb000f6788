#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace football {
class Ball;
class GoalKeeperr;
}  // namespace football

namespace penalty {

// A tuning loop for the football keeper, for a development scene only (it owns the time scale): every six
// seconds a kicker shoots the football from this object toward `positionTarget`, a little off by chance,
// and the keeper is put back in place to face it.
class ShootTest final : public engine::Behaviour {
 public:
  static constexpr float kShotSpeed = 20.0f;
  static constexpr float kSpin = 1000.0f;

  ShootTest() = default;
  ShootTest(const ShootTest&) = default;

  engine::Ref<engine::Transform> positionTarget;
  engine::Ref<football::Ball> Ball;
  engine::Ref<football::GoalKeeperr> goalKeeper;
  engine::Vector3 offset;
  // The time scale held every frame, to watch the keeper slowed down.
  float scaleTime = 1.0f;
  bool random = true;
  // A kicker with clips "rest" and "shoot" and an audio source.
  engine::Ref<engine::GameObject> player;

  void onStart() override;
  void onFrame() override;

 private:
  engine::Routine shots();
  void placeBall(engine::Vector3& direction);
  void kick(engine::Vector3 direction);
};

}  // namespace penalty
