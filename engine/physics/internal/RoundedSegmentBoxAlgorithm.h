#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <btBulletCollisionCommon.h>

namespace engine::internal {

// Contacts of a sphere or a capsule with a box, computed exactly. A sphere is a capsule whose segment
// has no length: both are the points within a radius of a segment. Bullet ships its sphere-box
// algorithm switched off and sends both pairs through its general convex solver (GJK and EPA), which
// costs about a microsecond a pair; balls and players on a pitch of boxes are most of a scene's pairs.
class RoundedSegmentBoxAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  RoundedSegmentBoxAlgorithm(btPersistentManifold* manifold, const btCollisionAlgorithmConstructionInfo& info,
                             const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                             bool swapped);
  ~RoundedSegmentBoxAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1.0f;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

  // Creates the algorithm for Bullet; `m_swapped` is set when the box comes first.
  struct CreateFunc : public btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
  };

 private:
  btPersistentManifold* manifold_;
  bool ownsManifold_ = false;
  bool swapped_;
};

}  // namespace engine::internal
