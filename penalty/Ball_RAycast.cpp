/*
 * Looks ahead with two rays on each frame and steers the keeper by what they meet. The first, of
 * length kKeeperReach, stops him when it meets his model. The second looks for a height marker,
 * sets the animator flag that belongs to it and calls for the jump after a delay.
 */
#include "penalty/Ball_RAycast.h"

#include <array>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "penalty/MyKeeperJump.h"

namespace penalty {

namespace {

struct HeightMarker {
  std::string_view tag;
  std::string_view jump;
};

// Pairs the tag of a marker object with the animator flag it sets; the spelling and case must
// match the scene and the animator.
constexpr std::array<HeightMarker, 3> kHeights = {{
    {"endup", "Jumpup"},
    {"endmiddle", "jumpmiddle"},
    {"endlow", "jumplow"},
}};

}  // namespace

void Ball_RAycast::Dojump() {
  MyKeeperJump::jump(playerkeeper.get());
}

void Ball_RAycast::onFrame() {
  engine::PhysicsWorld& physics = engine::PhysicsWorld::current();
  const engine::Vector3 from = transform().position();
  // This is the world's forward axis, so turning this object does not swing the rays.
  const engine::Vector3 ahead = engine::Vector3::forward();
  engine::GameObject* keeper = playerkeeper.get();
  if (const auto hit = physics.raycast(from, ahead, kKeeperReach, engine::PhysicsWorld::kAllLayers, true)) {
    const engine::Collider* collider = hit->collider.get();
    if (collider && collider->gameObject().name() == kKeeperModel) MyKeeperJump::stop(keeper);
  }
  const auto hit = physics.raycast(from, ahead, distance, engine::PhysicsWorld::kAllLayers, true);
  // A miss and a collider that is gone both end up as null here.
  const engine::Collider* collider = hit ? hit->collider.get() : nullptr;
  if (!collider) return;
  for (const HeightMarker& marker : kHeights) {
    if (!collider->gameObject().compareTag(marker.tag)) continue;
    if (auto* animator = keeper ? keeper->getComponent<engine::Animator>() : nullptr)
      animator->setBool(marker.jump, true);
    invoke([this] { Dojump(); }, kJumpDelay);
    return;
  }
}

}  // namespace penalty
