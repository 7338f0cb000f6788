#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace penalty {

// A hand-over trigger for the football: a player of the human's team entering it takes the ball from an
// owner of another team.
class mypas final : public engine::Behaviour {
 public:
  static constexpr const char* kHumanTeam = "PlayerTeam1";

  mypas() = default;
  mypas(const mypas&) = default;

  engine::Ref<engine::GameObject> ball;

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace penalty
