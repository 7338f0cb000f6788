#include "engine/physics/internal/RoundedSegmentBoxAlgorithm.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine::internal {

namespace {

// Golden-section steps for the deepest point of the segment: the box's signed distance is convex
// along a line, and 24 steps narrow a 2 m segment to a twentieth of a millimetre.
constexpr int kSearchSteps = 24;
constexpr btScalar kGolden = 0.6180339887f;

// Signed distance from p to the box of half size h, both in the box's frame: negative inside.
btScalar signedDistance(const btVector3& p, const btVector3& h) {
  const btVector3 q(std::fabs(p.x()) - h.x(), std::fabs(p.y()) - h.y(), std::fabs(p.z()) - h.z());
  const btVector3 outside(std::max(q.x(), btScalar(0)), std::max(q.y(), btScalar(0)),
                          std::max(q.z(), btScalar(0)));
  return outside.length() + std::min(std::max(q.x(), std::max(q.y(), q.z())), btScalar(0));
}

// The point of the box nearest to p and the outward normal there, in the box's frame.
void nearestOnBox(const btVector3& p, const btVector3& h, btVector3& onBox, btVector3& normal) {
  const btVector3 clamped(std::clamp(p.x(), -h.x(), h.x()), std::clamp(p.y(), -h.y(), h.y()),
                          std::clamp(p.z(), -h.z(), h.z()));
  const btVector3 offset = p - clamped;
  const btScalar length = offset.length();
  if (length > SIMD_EPSILON) {
    onBox = clamped;
    normal = offset / length;
    return;
  }
  // Inside: out through the nearest face.
  int axis = 0;
  btScalar best = h[0] - std::fabs(p[0]);
  for (int i = 1; i < 3; ++i) {
    const btScalar gap = h[i] - std::fabs(p[i]);
    if (gap < best) {
      best = gap;
      axis = i;
    }
  }
  const btScalar side = p[axis] < 0 ? btScalar(-1) : btScalar(1);
  onBox = p;
  onBox[axis] = side * h[axis];
  normal.setZero();
  normal[axis] = side;
}

// Golden-section search for the deepest point of the segment from a to b, as a fraction of its length.
btScalar deepest(const btVector3& a, const btVector3& b, const btVector3& half) {
  btScalar lo = 0;
  btScalar hi = 1;
  btScalar x1 = hi - kGolden * (hi - lo);
  btScalar x2 = lo + kGolden * (hi - lo);
  btScalar f1 = signedDistance(a.lerp(b, x1), half);
  btScalar f2 = signedDistance(a.lerp(b, x2), half);
  for (int i = 0; i < kSearchSteps; ++i) {
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kGolden * (hi - lo);
      f1 = signedDistance(a.lerp(b, x1), half);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kGolden * (hi - lo);
      f2 = signedDistance(a.lerp(b, x2), half);
    }
  }
  return (lo + hi) * 0.5f;
}

}  // namespace

RoundedSegmentBoxAlgorithm::RoundedSegmentBoxAlgorithm(btPersistentManifold* manifold,
                                                       const btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1, bool swapped)
    : btActivatingCollisionAlgorithm(info, body0, body1), manifold_(manifold), swapped_(swapped) {
  const btCollisionObject* round = (swapped ? body1 : body0)->getCollisionObject();
  const btCollisionObject* box = (swapped ? body0 : body1)->getCollisionObject();
  if (!manifold_ && m_dispatcher->needsCollision(round, box)) {
    manifold_ = m_dispatcher->getNewManifold(round, box);
    ownsManifold_ = true;
  }
}

RoundedSegmentBoxAlgorithm::~RoundedSegmentBoxAlgorithm() {
  if (ownsManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
}

void RoundedSegmentBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
  if (manifold_ && ownsManifold_) manifolds.push_back(manifold_);
}

void RoundedSegmentBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                                  const btCollisionObjectWrapper* body1,
                                                  const btDispatcherInfo&, btManifoldResult* result) {
  if (!manifold_) return;
  const btCollisionObjectWrapper* roundWrap = swapped_ ? body1 : body0;
  const btCollisionObjectWrapper* boxWrap = swapped_ ? body0 : body1;
  const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
  const btCollisionShape* roundShape = roundWrap->getCollisionShape();

  // The segment in the box's frame.
  btScalar radius = 0;
  btVector3 axis(0, 0, 0);
  if (roundShape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
    const auto* capsule = static_cast<const btCapsuleShape*>(roundShape);
    radius = capsule->getRadius();
    axis[capsule->getUpAxis()] = capsule->getHalfHeight();
  } else {
    radius = static_cast<const btSphereShape*>(roundShape)->getRadius();
  }
  const btTransform& boxPose = boxWrap->getWorldTransform();
  const btTransform& roundPose = roundWrap->getWorldTransform();
  const btVector3 a = boxPose.invXform(roundPose(-axis));
  const btVector3 b = boxPose.invXform(roundPose(axis));
  const btVector3 half = box->getHalfExtentsWithMargin();

  result->setPersistentManifold(manifold_);
  // Every step starts afresh, as Bullet's sphere-sphere algorithm does: a kept point only leaves the
  // manifold when the shapes part along its normal, and a capsule crossing a box leaves behind points
  // that only grow deeper. A compound's shared manifold is refreshed by the compound instead.
  if (ownsManifold_) manifold_->clearManifold();
  const btScalar reach = manifold_->getContactBreakingThreshold();
  // The manifold says which of its bodies a point and a normal belong to.
  const bool boxIsFirst = manifold_->getBody0() == boxWrap->getCollisionObject();
  // A contact for the ball of the radius around `p`, whose signed distance to the box is `distance`.
  auto touch = [&](const btVector3& p, btScalar distance) {
    const btScalar depth = distance - radius;
    if (depth > reach) return;
    btVector3 onBox;
    btVector3 normal;
    nearestOnBox(p, half, onBox, normal);
    const btVector3 worldNormal = boxPose.getBasis() * normal;
    const btVector3 worldOnBox = boxPose(onBox);
    if (boxIsFirst) {
      result->addContactPoint(-worldNormal, worldOnBox + worldNormal * depth, depth);
    } else {
      result->addContactPoint(worldNormal, worldOnBox, depth);
    }
  };

  const btScalar atA = signedDistance(a, half);
  touch(a, atA);
  if (axis.isZero()) return;
  // Both ends, so that a capsule lying on a face rests on two points, and the deepest point between
  // them when there is one: the signed distance is convex along the segment, so when it rises from
  // one end or falls into the other, that end is the deepest.
  const btScalar atB = signedDistance(b, half);
  touch(b, atB);
  const btScalar step = btScalar(1e-3);
  const bool risesFromA = signedDistance(a.lerp(b, step), half) >= atA;
  const bool fallsIntoB = signedDistance(a.lerp(b, 1 - step), half) >= atB;
  if (!risesFromA && !fallsIntoB) {
    const btVector3 p = a.lerp(b, deepest(a, b, half));
    touch(p, signedDistance(p, half));
  }
}

btCollisionAlgorithm* RoundedSegmentBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundedSegmentBoxAlgorithm));
  return new (memory) RoundedSegmentBoxAlgorithm(nullptr, info, body0, body1, m_swapped);
}

}  // namespace engine::internal
