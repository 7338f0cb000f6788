#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class MeshFilter;
class Rigidbody;
}  // namespace engine

namespace penalty {

// The net, on its trigger volume: while the ball is inside, the net's mesh gives where the ball presses
// into it and the ball is slowed by drag; the net springs back once the ball no longer presses, and the
// ball gets its own drag back when it leaves the net.
class Goal_Script final : public engine::Behaviour {
 public:
  // The drag of a ball in the net.
  static constexpr float kNetDrag = 3.0f;
  // A vertex farther than this from the ball stays at rest.
  static constexpr float kReach = 3.0f;

  Goal_Script() = default;
  Goal_Script(const Goal_Script&) = default;

  // The net mesh that is deformed.
  engine::Ref<engine::MeshFilter> red;
  // How freely each vertex gives (0 where the net is tied to the frame); every vertex gives fully
  // without one.
  std::vector<float> slack;
  // The drawn ball's radius: the net wraps round the ball the player sees.
  float ballRadius = 0.11f;
  // How far round the ball the net is drawn out with it, and how soon it springs back.
  float spread = 0.8f;
  float springBackSeconds = 0.18f;

  // The net's vertices at rest, in its own space, copied before the first frame.
  std::vector<engine::Vector3> arrayOriginalVertices;

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(engine::Collider& other) override { onTriggerStay(other); }
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void onDisable() override;

 private:
  void press(engine::Vector3 ball);
  void letGo();

  std::vector<engine::Vector3> normals_;
  // How far out each vertex is pushed now, and how far the ball pushes it.
  std::vector<float> give_;
  std::vector<float> pushed_;
  engine::Ref<engine::Rigidbody> caught_;
  float caughtDrag_ = 0.0f;
};

}  // namespace penalty
