#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

namespace internal {
class PhysicsScene;
}  // namespace internal

// The rigid-body simulation of a run: one per runtime, stepped once per fixed step. It owns every
// simulated shape and body, answers ray casts and holds the layer collision matrix.
class PhysicsWorld {
 public:
  // A layer mask with every layer in it.
  static constexpr std::uint32_t kAllLayers = 0xffffffffu;
  static constexpr int kLayerCount = 32;
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The physics world of this run.
  static PhysicsWorld& current();
  static bool exists();

  // (0, -9.81, 0) unless set.
  Vector3 gravity() const;
  void setGravity(Vector3 gravity);

  // One fixed step of `seconds`: forces, transform sync, simulation, write-back, then the contact and
  // trigger callbacks of the step. The frame loop calls it once per fixed step.
  void step(float seconds);

  // The nearest hit along the ray within `maxDistance` on a layer of `layerMask`; triggers only if asked.
  std::optional<RaycastHit> raycast(Vector3 origin, Vector3 direction, float maxDistance = kUnlimited,
                                    std::uint32_t layerMask = kAllLayers, bool includeTriggers = false);
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> raycastAll(Vector3 origin, Vector3 direction, float maxDistance = kUnlimited,
                                     std::uint32_t layerMask = kAllLayers, bool includeTriggers = false);

  // Switches collisions, contacts and trigger events between two layers off (or back on).
  void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool isLayerCollisionIgnored(int layerA, int layerB) const;

  // The simulation behind this world, for the physics components' own use.
  internal::PhysicsScene& scene() { return *scene_; }

 private:
  std::unique_ptr<internal::PhysicsScene> scene_;
};

}  // namespace engine
