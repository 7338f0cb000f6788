#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"

namespace engine {

class Rigidbody;

// A shape that takes part in the physics: solid, or a trigger volume that only reports what enters it.
// It moves with the nearest rigid body on its object or above it, else it is a plain collider that
// follows its transform. Its layer is its object's layer.
class Collider : public Behaviour {
 public:
  // Friction coefficient when nothing else is said, for both sides of a touch.
  static constexpr float kDefaultFriction = 0.6f;
  // Resistance to rolling when nothing else is said, in metres of lever arm: it lets a rolling ball stop.
  static constexpr float kDefaultRollingFriction = 0.01f;

  // A trigger reports enter, stay and exit but pushes nothing.
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);
  // Centre of the shape in the object's local space.
  Vector3 center() const { return center_; }
  void setCenter(Vector3 center);
  // Share of the speed kept when bouncing, 0 to 1; two sides average theirs.
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);
  // Friction coefficient, 0 or more; two sides average theirs.
  float friction() const { return friction_; }
  void setFriction(float friction);
  // Rolling resistance, 0 or more; two sides average theirs.
  float rollingFriction() const { return rollingFriction_; }
  void setRollingFriction(float rollingFriction);

  // The layer of this collider's object, 0 to 31.
  int layer() const;
  // The world-space box around the shape as it stands now; empty at the object while not simulated.
  Bounds bounds() const;
  // The rigid body this collider moves with, or null for a plain collider.
  Rigidbody* attachedRigidbody() const;
  // Changes whenever the shape or its material changes, so the physics rebuilds only then.
  std::uint32_t shapeRevision() const { return revision_; }

  // The collider joins the simulation when enabled and leaves it, with its exits, when disabled or gone.
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  Collider() = default;
  Collider(const Collider&) = default;
  // Sets a value of the shape or its material. An unchanged value changes nothing: game code that sets
  // the same size every frame must not have the physics rebuild the shape and forget its motion.
  template <class T>
  void changeShape(T& field, T value) {
    if (field == value) return;
    field = value;
    ++revision_;
    shapeChanged();
  }

 private:
  // Tells the physics, which rebuilds the shape before its next step or query.
  void shapeChanged();

  Vector3 center_;
  bool isTrigger_ = false;
  float bounciness_ = 0.0f;
  float friction_ = kDefaultFriction;
  float rollingFriction_ = kDefaultRollingFriction;
  std::uint32_t revision_ = 0;
};

}  // namespace engine
