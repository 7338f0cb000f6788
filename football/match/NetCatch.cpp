#include "football/match/NetCatch.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "football/match/Tags.h"

namespace football {

void NetCatch::onTriggerEnter(engine::Collider& other) {
  slow(other, keptOnEntry);
}

void NetCatch::onTriggerStay(engine::Collider& other) {
  slow(other, keptEachStep);
}

void NetCatch::slow(engine::Collider& other, float kept) {
  if (!other.gameObject().compareTag(kTagBall)) return;
  engine::Rigidbody* body = other.attachedRigidbody();
  // A ball held still by a keeper or a restart is not flying into the net.
  if (!body || body->isKinematic()) return;
  const engine::Vector3 v = body->velocity();
  // The net gives way sideways and backwards; the ball still falls.
  body->setVelocity({v.x * kept, v.y > 0.0f ? v.y * kept : v.y, v.z * kept});
}

}  // namespace football
