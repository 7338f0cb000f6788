#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/LayerMatrix.h"
#include "engine/physics/internal/RoundedSegmentBoxAlgorithm.h"

namespace engine::internal {

// Bullet's dispatcher with the layer collision matrix on top, and exact sphere-box and capsule-box
// contacts. Every object carries the set of layers of its colliders as a bit set in its third user index.
class LayerDispatcher : public btCollisionDispatcher {
 public:
  LayerDispatcher(btCollisionConfiguration* configuration, const LayerMatrix& layers);

  static void setLayers(btCollisionObject& object, std::uint32_t layerBits);
  static std::uint32_t layers(const btCollisionObject& object);
  bool layersCollide(const btCollisionObject& a, const btCollisionObject& b) const;

  // Also consulted by the continuous collision sweep, so a fast body passes through ignored layers too.
  bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;

 private:
  static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                           const btDispatcherInfo& info);

  const LayerMatrix& layers_;
  RoundedSegmentBoxAlgorithm::CreateFunc roundFirst_;
  RoundedSegmentBoxAlgorithm::CreateFunc boxFirst_;
};

}  // namespace engine::internal
