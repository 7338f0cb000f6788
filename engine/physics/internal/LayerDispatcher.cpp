/*
 * Filters Bullet's collision pairs by layer and routes sphere-box and capsule-box pairs to their
 * own algorithm. Objects carry their layer bits, which layersCollide() tests against a matrix held
 * by reference, so the matrix must outlive the dispatcher. The near callback asks first, to clear
 * old contacts, before Bullet's default handling.
 */
#include "engine/physics/internal/LayerDispatcher.h"

namespace engine::internal {

LayerDispatcher::LayerDispatcher(btCollisionConfiguration* configuration, const LayerMatrix& layers)
    : btCollisionDispatcher(configuration), layers_(layers) {
  setNearCallback(&LayerDispatcher::nearCallback);
  boxFirst_.m_swapped = true;
  // Bullet looks algorithms up by the ordered pair of shape types, so each pairing is registered
  // both ways round.
  for (int round : {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
    registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &roundFirst_);
    registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &boxFirst_);
  }
}

void LayerDispatcher::setLayers(btCollisionObject& object, std::uint32_t layerBits) {
  // Layer 31 sets the sign bit and gives a negative index; layers() casts it back to the same 32
  // bits.
  object.setUserIndex3(static_cast<int>(layerBits));
}

std::uint32_t LayerDispatcher::layers(const btCollisionObject& object) {
  return static_cast<std::uint32_t>(object.getUserIndex3());
}

// One colliding layer is enough: an object with layers 2 and 5 passes even if only 5 collides with
// the other.
bool LayerDispatcher::layersCollide(const btCollisionObject& a, const btCollisionObject& b) const {
  return layers_.anyCollide(layers(a), layers(b));
}

bool LayerDispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
  return layersCollide(*body0, *body1) && btCollisionDispatcher::needsCollision(body0, body1);
}

void LayerDispatcher::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                   const btDispatcherInfo& info) {
  auto& self = static_cast<LayerDispatcher&>(dispatcher);
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!self.layersCollide(*a, *b)) {
    // Bullet keeps a skipped pair's manifolds as they were (that is how resting contacts survive
    // sleep); a pair whose layers stopped colliding must lose its points or it would keep touching.
    if (pair.m_algorithm) {
      btManifoldArray manifolds;
      pair.m_algorithm->getAllContactManifolds(manifolds);
      for (int i = 0; i < manifolds.size(); ++i) self.clearManifold(manifolds[i]);
    }
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace engine::internal
