/*
 * Publishes one physics world at a time and passes its calls on to the scene it owns. The
 * constructor sets a file-level pointer that current() and exists() read, and the destructor
 * clears it, so a second world can be made only after the first is gone. Layer numbers are checked
 * here before they reach the scene's matrix.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cassert>
#include <string>

#include "engine/core/Log.h"

#include "engine/physics/internal/PhysicsScene.h"

namespace engine {

namespace {
PhysicsWorld* currentPhysics = nullptr;

bool validLayers(int a, int b) {
  if (a >= 0 && a < PhysicsWorld::kLayerCount && b >= 0 && b < PhysicsWorld::kLayerCount) return true;
  log::error("Physics: layers are 0 to 31, not " + std::to_string(a) + " and " + std::to_string(b));
  return false;
}
}  // namespace

// The scene is built before the pointer is set, so exists() is still false during its
// construction.
PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<internal::PhysicsScene>()) {
  assert(currentPhysics == nullptr && "only one physics world at a time");
  currentPhysics = this;
}

// Cleared before scene_ is destroyed as a member, so teardown code already sees exists() return
// false.
PhysicsWorld::~PhysicsWorld() {
  currentPhysics = nullptr;
}

PhysicsWorld& PhysicsWorld::current() {
  assert(currentPhysics && "no physics world exists");
  return *currentPhysics;
}

bool PhysicsWorld::exists() {
  return currentPhysics != nullptr;
}

Vector3 PhysicsWorld::gravity() const {
  return scene_->gravity();
}

void PhysicsWorld::setGravity(Vector3 gravity) {
  scene_->setGravity(gravity);
}

void PhysicsWorld::step(float seconds) {
  assert(seconds > 0.0f && "a physics step needs a positive length");
  scene_->step(seconds);
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                std::uint32_t layerMask, bool includeTriggers) {
  std::vector<RaycastHit> hits =
      scene_->raycast(origin, direction, maxDistance, layerMask, includeTriggers, true);
  if (hits.empty()) return std::nullopt;
  // Hits are ordered nearest first, so the front one is the answer.
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 std::uint32_t layerMask, bool includeTriggers) {
  return scene_->raycast(origin, direction, maxDistance, layerMask, includeTriggers, false);
}

void PhysicsWorld::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (validLayers(layerA, layerB)) scene_->layers().setIgnored(layerA, layerB, ignore);
}

bool PhysicsWorld::isLayerCollisionIgnored(int layerA, int layerB) const {
  // A layer out of range, such as 32, logs an error and counts as not ignored.
  return validLayers(layerA, layerB) && !scene_->layers().collide(layerA, layerB);
}

}  // namespace engine
