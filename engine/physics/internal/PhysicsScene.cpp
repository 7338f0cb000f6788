#include "engine/physics/internal/PhysicsScene.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderShape.h"

namespace engine::internal {

namespace {

// Bodies fall asleep after two seconds below these speeds. Bullet's own thresholds (0.8 m/s) would put a
// slowly rolling ball to sleep in mid-roll.
constexpr float kSleepLinearSpeed = 0.05f;
constexpr float kSleepAngularSpeed = 0.05f;
// Continuous collision detection sweeps a ball this much smaller than the body's inner ball, so that
// a swept body stops just inside what it hits and the next step's contact sends it back.
constexpr float kSweptSphereShare = 0.9f;
// How far ahead of its motion a moving object's broadphase box reaches, as a share of its half size.
constexpr float kBroadphasePrediction = 0.5f;
// The longest ray Bullet is asked to cast; "unlimited" rays are cut here.
constexpr float kLongestRay = 10000.0f;

// Both sides' materials count equally.
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * 0.5f;
}
btScalar averageRollingFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRollingFriction() + b->getRollingFriction()) * 0.5f;
}

// At the top level the local scale is the world one: no matrices needed.
Vector3 worldScale(const Transform& t) {
  return t.parent() ? t.lossyScale() : t.localScale();
}

// The component behind a proxy: registration keeps the pointer, so the step's loops look nothing up.
Collider& componentOf(const ColliderProxy& proxy) {
  assert(Object::find(proxy.collider) == proxy.component && "a collider outlived its registration");
  return *proxy.component;
}

Rigidbody& componentOf(const BodyProxy& proxy) {
  assert(Object::find(proxy.body) == proxy.component && "a rigid body outlived its registration");
  return *proxy.component;
}

void setIds(btCollisionObject& object, ObjectId id) {
  object.setUserIndex(static_cast<int>(id.index));
  object.setUserIndex2(static_cast<int>(id.generation));
}

ObjectId idOf(const btCollisionObject& object) {
  return {static_cast<std::uint32_t>(object.getUserIndex()),
          static_cast<std::uint32_t>(object.getUserIndex2())};
}

void setMaterial(btCollisionObject& object, const Collider& collider) {
  object.setFriction(collider.friction());
  object.setRestitution(collider.bounciness());
  object.setRollingFriction(collider.rollingFriction());
}

Vector3 axisFactor(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) {
  return {hasConstraint(constraints, x) ? 0.0f : 1.0f, hasConstraint(constraints, y) ? 0.0f : 1.0f,
          hasConstraint(constraints, z) ? 0.0f : 1.0f};
}

Vector3 linearFactor(RigidbodyConstraints c) {
  using RC = RigidbodyConstraints;
  return axisFactor(c, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ);
}

Vector3 angularFactor(RigidbodyConstraints c) {
  using RC = RigidbodyConstraints;
  return axisFactor(c, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ);
}

// The angular velocity that turns `from` into `to` in `seconds`. The turn need not be normalised: the
// angle comes from a ratio and the axis is divided by its length.
Vector3 angularVelocityBetween(Quaternion from, Quaternion to, float seconds) {
  if (from == to) return {};
  Quaternion delta = to * Quaternion::inverse(from);
  if (delta.w < 0.0f) delta = {-delta.x, -delta.y, -delta.z, -delta.w};
  const Vector3 axis{delta.x, delta.y, delta.z};
  const float sinHalf = axis.magnitude();
  if (sinHalf < 1e-7f) return {};
  const float angle = 2.0f * std::atan2(sinHalf, delta.w);
  return axis / sinHalf * (angle / seconds);
}

// Collects hits that pass the layer mask and the trigger choice; Bullet tells compound children by
// their index in the shape info.
class RayCollector : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const PhysicsScene& scene, std::uint32_t layerMask, bool includeTriggers, bool nearestOnly)
      : scene_(scene), layerMask_(layerMask), includeTriggers_(includeTriggers), nearestOnly_(nearestOnly) {}

  struct Hit {
    const ColliderProxy* proxy;
    btScalar fraction;
    btVector3 normal;
  };

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderProxy* proxy = scene_.colliderAt(*result.m_collisionObject, child);
    if (!proxy || (proxy->placement == Placement::Trigger && !includeTriggers_) ||
        (layerMask_ & LayerMatrix::bit(proxy->layer)) == 0) {
      return m_closestHitFraction;
    }
    const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                : result.m_collisionObject->getWorldTransform().getBasis() *
                                                      result.m_hitNormalLocal;
    if (nearestOnly_) {
      hits.assign(1, {proxy, result.m_hitFraction, normal});
      m_closestHitFraction = result.m_hitFraction;
    } else {
      hits.push_back({proxy, result.m_hitFraction, normal});
    }
    m_collisionObject = result.m_collisionObject;
    return result.m_hitFraction;
  }

  std::vector<Hit> hits;

 private:
  const PhysicsScene& scene_;
  std::uint32_t layerMask_;
  bool includeTriggers_;
  bool nearestOnly_;
};

}  // namespace

PhysicsScene::PhysicsScene() {
  gCalculateCombinedFrictionCallback = &averageFriction;
  gCalculateCombinedRestitutionCallback = &averageRestitution;
  gCalculateCombinedRollingFrictionCallback = &averageRollingFriction;
  makeBulletWorld();
}

void PhysicsScene::makeBulletWorld() {
  world_.reset();
  solver_.reset();
  broadphase_.reset();
  dispatcher_.reset();
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<LayerDispatcher>(configuration_.get(), layers_);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<SteppedWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                          configuration_.get());
  // Each body takes its own gravity (or none) before each step; drag is ours, not Bullet's damping.
  world_->setGravity(btVector3(0, 0, 0));
  world_->setBeforeIntegration([this] { capAngularVelocities(); });
  // Bullet would refresh every object's box at every step; only active objects move by themselves,
  // and the sync refreshes the boxes of what it moves.
  world_->setForceUpdateAllAabbs(false);
  // Grow a moving object's broadphase box ahead of it, so that players running across the pitch do
  // not re-enter Bullet's tree at every step.
  broadphase_->setVelocityPrediction(kBroadphasePrediction);
  nextSerial_ = 1;
}

void PhysicsScene::startAfreshIfEmpty() {
  // Bullet's tree, pair cache and pools keep the shape of what was simulated before even when
  // nothing is left, and the order of contacts follows from them: an empty simulation starts as new,
  // so that a scene played again plays the same as it did first.
  if (colliders_.empty() && bodies_.empty() && used_) makeBulletWorld();
  used_ = true;
}

PhysicsScene::~PhysicsScene() {
  // Bullet objects must leave the world before they are deleted.
  for (auto& proxy : colliders_) {
    if (proxy->object && proxy->object->isInWorld()) world_->removeRigidBody(proxy->object.get());
  }
  for (auto& proxy : bodies_) {
    if (proxy->rigid && proxy->rigid->isInWorld()) world_->removeRigidBody(proxy->rigid.get());
  }
}

// Registration ---------------------------------------------------------------------------------------------

PhysicsScene::Slot& PhysicsScene::slot(ObjectId id) {
  if (id.index >= slots_.size()) slots_.resize(id.index + 1);
  Slot& found = slots_[id.index];
  if (found.generation != id.generation) found = {id.generation, nullptr, nullptr};
  return found;
}

const PhysicsScene::Slot* PhysicsScene::findSlot(ObjectId id) const {
  if (id.index >= slots_.size() || slots_[id.index].generation != id.generation) return nullptr;
  return &slots_[id.index];
}

ColliderProxy* PhysicsScene::findCollider(ObjectId id) const {
  const Slot* found = findSlot(id);
  return found ? found->collider : nullptr;
}

BodyProxy* PhysicsScene::findBody(ObjectId id) const {
  const Slot* found = findSlot(id);
  return found ? found->body : nullptr;
}

void PhysicsScene::addCollider(Collider& collider) {
  if (findCollider(collider.id())) return;
  startAfreshIfEmpty();
  auto proxy = std::make_unique<ColliderProxy>();
  proxy->collider = collider.id();
  proxy->component = &collider;
  proxy->transform = &collider.transform();
  proxy->owner = &collider.gameObject();
  proxy->serial = nextSerial_++;
  ColliderProxy& added = *proxy;
  slot(collider.id()).collider = proxy.get();
  colliders_.push_back(std::move(proxy));
  placeCollider(added, collider, true, true);
}

void PhysicsScene::removeCollider(const Collider& collider) {
  ColliderProxy* proxy = findCollider(collider.id());
  if (!proxy) return;
  detach(*proxy);
  slot(collider.id()).collider = nullptr;
  std::erase_if(colliders_, [&](const auto& p) { return p.get() == proxy; });
  // Last, so that whatever the exits' receivers do meets a scene without this collider.
  contacts_.colliderRemoved(collider.id());
}

void PhysicsScene::addBody(Rigidbody& body) {
  if (findBody(body.id())) return;
  startAfreshIfEmpty();
  auto proxy = std::make_unique<BodyProxy>();
  proxy->body = body.id();
  proxy->component = &body;
  proxy->transform = &body.transform();
  BodyProxy& added = *proxy;
  slot(body.id()).body = proxy.get();
  bodies_.push_back(std::move(proxy));
  if (body.isKinematic()) {
    makeKinematic(added, body);
  } else {
    makeDynamic(added, body);
  }
  bodiesChanged_ = true;
  listBodiesByKind();
}

void PhysicsScene::removeBody(Rigidbody& body) {
  BodyProxy* proxy = findBody(body.id());
  if (!proxy) return;
  for (auto& collider : colliders_) {
    if (collider->body == proxy) {
      detach(*collider);
      collider->body = nullptr;
    }
  }
  if (proxy->rigid) {
    body.velocity_ = fromBullet(proxy->rigid->getLinearVelocity());
    body.angularVelocity_ = fromBullet(proxy->rigid->getAngularVelocity());
    if (proxy->rigid->isInWorld()) world_->removeRigidBody(proxy->rigid.get());
  }
  slot(body.id()).body = nullptr;
  std::erase_if(bodies_, [&](const auto& p) { return p.get() == proxy; });
  bodiesChanged_ = true;
  listBodiesByKind();
}

void PhysicsScene::colliderReshaped(const Collider& collider) {
  if (ColliderProxy* proxy = findCollider(collider.id())) proxy->shapeDue = true;
}

void PhysicsScene::bodyChanged(const Rigidbody& body) {
  if (BodyProxy* proxy = findBody(body.id())) proxy->settingsDue = true;
}

void PhysicsScene::addConstantForce(const ConstantForce& force) {
  if (std::find(constantForces_.begin(), constantForces_.end(), force.id()) == constantForces_.end()) {
    constantForces_.push_back(force.id());
  }
}

void PhysicsScene::removeConstantForce(const ConstantForce& force) {
  std::erase(constantForces_, force.id());
}

// Placement ------------------------------------------------------------------------------------------------

void PhysicsScene::refresh() {
  // The settings of a body, the shape of a collider and its transform's placement tell when they
  // change; the walk reads each component only then.
  for (auto& proxy : bodies_) {
    if (!proxy->settingsDue) continue;
    proxy->settingsDue = false;
    Rigidbody& body = componentOf(*proxy);
    if (proxy->dynamic == body.isKinematic()) {
      if (body.isKinematic()) {
        makeKinematic(*proxy, body);
      } else {
        makeDynamic(*proxy, body);
      }
      bodiesChanged_ = true;
      listBodiesByKind();
    }
    if (!proxy->dynamic) continue;
    if (proxy->builtMass != body.mass()) proxy->shapeDirty = true;
    if (proxy->builtConstraints != body.constraints()) applyConstraints(*proxy, body.constraints());
  }

  const bool everyBody = bodiesChanged_;
  bodiesChanged_ = false;
  for (auto& proxy : colliders_) {
    const std::uint64_t revision = proxy->transform->placementRevision();
    if (!everyBody && !proxy->shapeDue && revision == proxy->checkedRevision &&
        proxy->placement != Placement::None) {
      continue;
    }
    proxy->shapeDue = false;
    const Collider& collider = componentOf(*proxy);
    // Parents and scale change only with the placement revision. Reading a child's scale works out
    // its parents' placements too, so that their next change shows in the revision.
    bool newParents = false;
    bool newScale = false;
    if (revision != proxy->checkedRevision) {
      proxy->checkedRevision = revision;
      newScale = worldScale(*proxy->transform) != proxy->builtScale;
      newParents = ancestorsChanged(*proxy);
    }
    const bool chooseBody = everyBody || proxy->placement == Placement::None ||
                            collider.isTrigger() != proxy->builtTrigger || newParents;
    const bool rebuildShape = collider.shapeRevision() != proxy->builtRevision || newScale;
    if (chooseBody || rebuildShape) placeCollider(*proxy, collider, chooseBody, rebuildShape);
  }

  for (BodyProxy* proxy : dynamicBodies_) {
    if (proxy->shapeDirty) rebuildShape(*proxy, componentOf(*proxy));
  }
}

void PhysicsScene::listBodiesByKind() {
  dynamicBodies_.clear();
  kinematicBodies_.clear();
  for (auto& proxy : bodies_) (proxy->dynamic ? dynamicBodies_ : kinematicBodies_).push_back(proxy.get());
}

bool PhysicsScene::ancestorsChanged(const ColliderProxy& proxy) const {
  std::size_t i = 0;
  for (const Transform* t = proxy.transform->parent(); t; t = t->parent(), ++i) {
    if (i >= proxy.ancestors.size() || proxy.ancestors[i] != t->id()) return true;
  }
  return i != proxy.ancestors.size();
}

BodyProxy* PhysicsScene::chooseBody(ColliderProxy& proxy, const Collider& collider) const {
  proxy.ancestors.clear();
  for (const Transform* t = collider.transform().parent(); t; t = t->parent())
    proxy.ancestors.push_back(t->id());
  for (const Transform* t = &collider.transform(); t; t = t->parent()) {
    for (const Rigidbody* body : t->gameObject().getComponents<Rigidbody>()) {
      if (BodyProxy* found = findBody(body->id())) return found;
    }
  }
  return nullptr;
}

void PhysicsScene::placeCollider(ColliderProxy& proxy, const Collider& collider, bool choose,
                                 bool rebuildShape) {
  BodyProxy* body = choose ? chooseBody(proxy, collider) : proxy.body;
  const Placement placement = collider.isTrigger() ? Placement::Trigger
                              : !body              ? Placement::Static
                              : body->dynamic      ? Placement::Compound
                                                   : Placement::Kinematic;
  proxy.builtTrigger = collider.isTrigger();
  const bool staysInPlace = body == proxy.body && placement == proxy.placement;
  if (!rebuildShape && staysInPlace) return;

  std::optional<ColliderShape> built;
  if (rebuildShape) {
    proxy.builtScale = worldScale(collider.transform());
    proxy.builtRevision = collider.shapeRevision();
    built = ColliderShape::build(collider, proxy.builtScale);
  }
  // Game code sets colliders' sizes every frame: swapping the shape costs far less than taking the
  // object out of the simulation and putting a new one in.
  if (staysInPlace && proxy.object) {
    reshape(proxy, collider, std::move(*built));
    return;
  }
  detach(proxy);
  if (built) {
    proxy.shape = std::move(built->shape);
    proxy.volume = built->volume;
    proxy.innerRadius = built->innerRadius;
  }
  proxy.body = body;
  proxy.placement = placement;
  attach(proxy, collider);
}

void PhysicsScene::reshape(ColliderProxy& proxy, const Collider& collider, ColliderShape built) {
  wakeTouching(proxy);
  btRigidBody& object = *proxy.object;
  broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(),
                                                              dispatcher_.get());
  object.setCollisionShape(built.shape.get());
  proxy.shape = std::move(built.shape);
  proxy.volume = built.volume;
  proxy.innerRadius = built.innerRadius;
  placeAtRest(proxy, collider);
  world_->updateSingleAabb(&object);
}

void PhysicsScene::placeAtRest(ColliderProxy& proxy, const Collider& collider) {
  btRigidBody& object = *proxy.object;
  const Pose pose = colliderPose(collider);
  object.setWorldTransform(toBullet(pose.position, pose.rotation));
  // The same pose as the last step's: Bullet sees no movement, so no velocity.
  object.setInterpolationWorldTransform(object.getWorldTransform());
  proxy.syncedPosition = pose.position;
  proxy.syncedRotation = pose.rotation;
  proxy.syncedRevision = collider.transform().placementRevision();
  setMaterial(object, collider);
}

void PhysicsScene::attach(ColliderProxy& proxy, const Collider& collider) {
  proxy.layer = collider.layer();
  if (proxy.placement == Placement::Compound) {
    proxy.body->children.push_back(&proxy);
    proxy.body->shapeDirty = true;
    return;
  }

  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, proxy.shape.get());
  proxy.object = std::make_unique<btRigidBody>(info);
  btRigidBody& object = *proxy.object;
  placeAtRest(proxy, collider);
  setIds(object, collider.id());
  object.setUserPointer(&proxy);
  LayerDispatcher::setLayers(object, LayerMatrix::bit(proxy.layer));

  // Groups and masks: every pair the event rules need meets in the broadphase, and pairs that can
  // never raise an event (static with static, static with a plain trigger) do not.
  using Filter = btBroadphaseProxy::CollisionFilterGroups;
  const bool followsBody = proxy.body != nullptr;
  int group = Filter::StaticFilter;
  int mask = Filter::AllFilter ^ (Filter::StaticFilter | Filter::SensorTrigger);
  int flags = object.getCollisionFlags();
  if (proxy.placement == Placement::Trigger) {
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    group = followsBody ? int{Filter::KinematicFilter} : int{Filter::SensorTrigger};
    if (followsBody) mask = Filter::AllFilter;
  } else if (proxy.placement == Placement::Kinematic) {
    group = Filter::KinematicFilter;
    mask = Filter::AllFilter;
  }
  if (followsBody) {
    // A kinematic object, not a static one: Bullet then works out its velocity from its moves.
    flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
  }
  object.setCollisionFlags(flags);
  world_->addRigidBody(&object, group, mask);
  // Kinematic objects left to sleep stop reporting touches.
  if (followsBody) object.forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsScene::wakeTouching(const ColliderProxy& proxy) {
  for (ObjectId id : contacts_.partnerBodies(proxy.collider)) {
    if (BodyProxy* body = findBody(id); body && body->rigid) body->rigid->activate(true);
  }
}

void PhysicsScene::detach(ColliderProxy& proxy) {
  if (proxy.placement != Placement::None) wakeTouching(proxy);
  if (proxy.placement == Placement::Compound) {
    std::erase(proxy.body->children, &proxy);
    proxy.body->rigid->setUserPointer(nullptr);
    proxy.body->shapeDirty = true;
    // Out of the world until the compound is rebuilt: it still points at this child's shape.
    if (proxy.body->rigid->isInWorld()) world_->removeRigidBody(proxy.body->rigid.get());
  } else if (proxy.object) {
    if (proxy.object->isInWorld()) world_->removeRigidBody(proxy.object.get());
    proxy.object.reset();
  }
  proxy.childIndex = -1;
  proxy.placement = Placement::None;
}

void PhysicsScene::makeDynamic(BodyProxy& proxy, Rigidbody& body) {
  proxy.dynamic = true;
  proxy.pendingForce = proxy.pendingTorque = proxy.pendingVelocity = proxy.pendingAngularVelocity = {};
  proxy.compound = std::make_unique<btCompoundShape>(false);
  btRigidBody::btRigidBodyConstructionInfo info(body.mass(), nullptr, proxy.compound.get(),
                                                btVector3(1, 1, 1));
  info.m_linearSleepingThreshold = kSleepLinearSpeed;
  info.m_angularSleepingThreshold = kSleepAngularSpeed;
  proxy.rigid = std::make_unique<btRigidBody>(info);
  proxy.rigid->setLinearVelocity(toBullet(body.velocity_));
  proxy.rigid->setAngularVelocity(toBullet(body.angularVelocity_));
  // Bullet holds them from now on; a copy of the component must not take stale ones along.
  body.velocity_ = {};
  body.angularVelocity_ = {};
  setIds(*proxy.rigid, body.id());
  proxy.builtConstraints = RigidbodyConstraints::None;
  applyConstraints(proxy, body.constraints());
  proxy.shapeDirty = true;
}

void PhysicsScene::makeKinematic(BodyProxy& proxy, Rigidbody& body) {
  if (proxy.rigid) {
    body.velocity_ = fromBullet(proxy.rigid->getLinearVelocity());
    body.angularVelocity_ = fromBullet(proxy.rigid->getAngularVelocity());
    if (proxy.rigid->isInWorld()) world_->removeRigidBody(proxy.rigid.get());
  }
  for (auto& collider : colliders_) {
    if (collider->body == &proxy) detach(*collider);
  }
  proxy.dynamic = false;
  proxy.rigid.reset();
  proxy.compound.reset();
  proxy.children.clear();
  const Pose pose = objectPose(body);
  proxy.previousPosition = pose.position;
  proxy.previousRotation = pose.rotation;
  proxy.measuredRevision = ~std::uint64_t{0};
  proxy.stepVelocity = {};
  proxy.stepAngularVelocity = {};
}

void PhysicsScene::applyConstraints(BodyProxy& proxy, RigidbodyConstraints constraints) {
  proxy.builtConstraints = constraints;
  proxy.rigid->setLinearFactor(toBullet(linearFactor(constraints)));
  proxy.rigid->setAngularFactor(toBullet(angularFactor(constraints)));
}

void PhysicsScene::rebuildShape(BodyProxy& proxy, const Rigidbody& body) {
  btRigidBody& rigid = *proxy.rigid;
  if (rigid.isInWorld()) world_->removeRigidBody(&rigid);

  std::uint32_t layerBits = proxy.children.empty() ? LayerMatrix::bit(body.gameObject().layer()) : 0;
  float innerRadius = 0.0f;
  for (std::size_t i = 0; i < proxy.children.size(); ++i) {
    ColliderProxy& child = *proxy.children[i];
    const Pose relative = relativePose(componentOf(child), body);
    child.relativePosition = relative.position;
    child.relativeRotation = relative.rotation;
    child.syncedRevision = componentOf(child).transform().placementRevision();
    child.syncedBodyRevision = body.transform().placementRevision();
    child.childIndex = static_cast<int>(i);
    layerBits |= LayerMatrix::bit(child.layer);
    innerRadius = i == 0 ? child.innerRadius : std::min(innerRadius, child.innerRadius);
  }

  // Bullet simulates a body in its centre-of-mass frame along its principal axes; `principal` takes
  // the object's frame there. Shapes have their inertia along their own axes, so with one collider
  // that frame is the collider's.
  btVector3 inertia(1, 1, 1);
  auto compound = std::make_unique<btCompoundShape>(false);
  if (proxy.children.size() == 1) {
    ColliderProxy& only = *proxy.children.front();
    proxy.principal = toBullet(only.relativePosition, only.relativeRotation);
    only.shape->calculateLocalInertia(body.mass(), inertia);
    rigid.setCollisionShape(only.shape.get());
    compound.reset();
  } else {
    float totalVolume = 0.0f;
    for (const ColliderProxy* child : proxy.children) totalVolume += child->volume;
    std::vector<btScalar> masses;
    for (const ColliderProxy* child : proxy.children) {
      compound->addChildShape(toBullet(child->relativePosition, child->relativeRotation), child->shape.get());
      masses.push_back(body.mass() * (totalVolume > 0.0f ? child->volume / totalVolume
                                                         : 1.0f / static_cast<float>(proxy.children.size())));
    }
    proxy.principal.setIdentity();
    if (!proxy.children.empty()) {
      compound->calculatePrincipalAxisTransform(masses.data(), proxy.principal, inertia);
      const btTransform toPrincipal = proxy.principal.inverse();
      for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        compound->updateChildTransform(i, toPrincipal * compound->getChildTransform(i), false);
      }
      compound->recalculateLocalAabb();
    }
    rigid.setCollisionShape(compound.get());
  }
  proxy.compound = std::move(compound);
  if (!proxy.children.empty()) setMaterial(rigid, componentOf(*proxy.children.front()));

  rigid.setMassProps(body.mass(), inertia);
  rigid.setUserPointer(proxy.children.size() == 1 ? proxy.children.front() : nullptr);
  proxy.builtMass = body.mass();
  setBodyPose(proxy, objectPose(body));
  LayerDispatcher::setLayers(rigid, layerBits);
  // Only a body that moves further than its inner radius in a step is swept (Bullet sweeps convex
  // shapes only, so a body of several colliders is not).
  rigid.setCcdMotionThreshold(innerRadius);
  rigid.setCcdSweptSphereRadius(innerRadius * kSweptSphereShare);
  world_->addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  rigid.setDamping(0.0f, 0.0f);
  rigid.activate(true);
  proxy.shapeDirty = false;
}

// Poses ----------------------------------------------------------------------------------------------------

PhysicsScene::Pose PhysicsScene::colliderPose(const Collider& collider) {
  return colliderPose(collider, collider.transform());
}

PhysicsScene::Pose PhysicsScene::colliderPose(const Collider& collider, const Transform& t) {
  const Vector3 center = collider.center();
  if (center == Vector3::zero()) return worldPose(t);
  // At the top level the local placement is the world one: no matrices needed.
  if (!t.parent()) {
    return {t.localPosition() + t.localRotation() * Vector3::scale(center, t.localScale()),
            t.localRotation()};
  }
  return {t.transformPoint(center), t.rotation()};
}

PhysicsScene::Pose PhysicsScene::objectPose(const Rigidbody& body) {
  return worldPose(body.transform());
}

PhysicsScene::Pose PhysicsScene::worldPose(const Transform& t) {
  // At the top level the local placement is the world one: no matrices needed.
  return t.parent() ? Pose{t.position(), t.rotation()} : Pose{t.localPosition(), t.localRotation()};
}

PhysicsScene::Pose PhysicsScene::relativePose(const Collider& collider, const Rigidbody& body) {
  if (&collider.gameObject() == &body.gameObject()) {
    // The common case, kept exact: world-space arithmetic would add rounding noise at every step.
    return {Vector3::scale(collider.center(), worldScale(collider.transform())), Quaternion::identity()};
  }
  const Pose object = objectPose(body);
  const Pose world = colliderPose(collider);
  const Quaternion toObject = Quaternion::inverse(object.rotation);
  return {toObject * (world.position - object.position), (toObject * world.rotation).normalized()};
}

void PhysicsScene::setBodyPose(BodyProxy& proxy, const Pose& pose) {
  btRigidBody& rigid = *proxy.rigid;
  rigid.setWorldTransform(toBullet(pose.position, pose.rotation) * proxy.principal);
  rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
  rigid.updateInertiaTensor();
  proxy.writtenPosition = pose.position;
  proxy.writtenRotation = pose.rotation;
  proxy.writtenRevision = componentOf(proxy).transform().placementRevision();
}

void PhysicsScene::syncPoses(bool forQuery) {
  for (auto& proxy : colliders_) {
    const Collider& collider = componentOf(*proxy);
    const int layer = proxy->owner->layer();
    if (layer != proxy->layer) {
      proxy->layer = layer;
      wakeTouching(*proxy);
      if (proxy->object) {
        LayerDispatcher::setLayers(*proxy->object, LayerMatrix::bit(layer));
      } else if (proxy->body && proxy->body->rigid) {
        std::uint32_t bits = 0;
        for (const ColliderProxy* child : proxy->body->children) bits |= LayerMatrix::bit(child->layer);
        LayerDispatcher::setLayers(*proxy->body->rigid, bits);
      }
    }

    const std::uint64_t revision = proxy->transform->placementRevision();
    if (proxy->object) {
      // Most colliders stand still: the pitch, its walls and goals, and the volumes on them.
      if (revision == proxy->syncedRevision) continue;
      proxy->syncedRevision = revision;
      const Pose pose = colliderPose(collider, *proxy->transform);
      if (pose.position == proxy->syncedPosition && pose.rotation == proxy->syncedRotation) continue;
      proxy->syncedPosition = pose.position;
      proxy->syncedRotation = pose.rotation;
      btRigidBody& object = *proxy->object;
      object.setWorldTransform(toBullet(pose.position, pose.rotation));
      // A kinematic object keeps its pose of the last step as its interpolation pose: Bullet derives
      // its velocity from the two, and wakes what it pushes. Static objects just jump.
      if (!object.isKinematicObject()) {
        object.setInterpolationWorldTransform(object.getWorldTransform());
        wakeTouching(*proxy);
        world_->updateSingleAabb(&object);
      } else if (forQuery) {
        world_->updateSingleAabb(&object);
      }
    } else if (proxy->placement == Placement::Compound) {
      BodyProxy& body = *proxy->body;
      const std::uint64_t bodyRevision = body.transform->placementRevision();
      if (revision == proxy->syncedRevision && bodyRevision == proxy->syncedBodyRevision) continue;
      proxy->syncedRevision = revision;
      proxy->syncedBodyRevision = bodyRevision;
      const Pose relative = relativePose(collider, componentOf(body));
      if (relative.position == proxy->relativePosition && relative.rotation == proxy->relativeRotation)
        continue;
      proxy->relativePosition = relative.position;
      proxy->relativeRotation = relative.rotation;
      if (!body.compound) {
        // The body's only collider moved on it: its centre of mass moved with it.
        body.shapeDirty = true;
        continue;
      }
      body.compound->updateChildTransform(
          proxy->childIndex, body.principal.inverse() * toBullet(relative.position, relative.rotation), true);
      world_->updateSingleAabb(body.rigid.get());
    }
  }

  for (BodyProxy* proxy : dynamicBodies_) {
    if (proxy->shapeDirty) rebuildShape(*proxy, componentOf(*proxy));
    const Transform& transform = *proxy->transform;
    if (transform.placementRevision() == proxy->writtenRevision) continue;
    const Pose pose = objectPose(componentOf(*proxy));
    proxy->writtenRevision = transform.placementRevision();
    if (pose.position == proxy->writtenPosition && pose.rotation == proxy->writtenRotation) continue;
    // Code moved the transform of a dynamic body: it teleports, keeping its velocity.
    setBodyPose(*proxy, pose);
    proxy->rigid->activate(true);
    world_->updateSingleAabb(proxy->rigid.get());
  }
}

void PhysicsScene::measureKinematicBodies(float seconds) {
  for (BodyProxy* proxy : kinematicBodies_) {
    const std::uint64_t revision = proxy->transform->placementRevision();
    if (revision == proxy->measuredRevision) {
      proxy->stepVelocity = {};
      proxy->stepAngularVelocity = {};
      continue;
    }
    proxy->measuredRevision = revision;
    const Pose pose = worldPose(*proxy->transform);
    proxy->stepVelocity = (pose.position - proxy->previousPosition) / seconds;
    proxy->stepAngularVelocity = angularVelocityBetween(proxy->previousRotation, pose.rotation, seconds);
    proxy->previousPosition = pose.position;
    proxy->previousRotation = pose.rotation;
  }
}

void PhysicsScene::prepareDynamicBodies(float seconds) {
  for (BodyProxy* proxy : dynamicBodies_) {
    const Rigidbody& body = componentOf(*proxy);
    btRigidBody& rigid = *proxy->rigid;
    proxy->maxAngularVelocity = body.maxAngularVelocity();
    const bool pushed = proxy->pendingForce != Vector3::zero() || proxy->pendingTorque != Vector3::zero() ||
                        proxy->pendingVelocity != Vector3::zero() ||
                        proxy->pendingAngularVelocity != Vector3::zero();
    if (rigid.getActivationState() == ISLAND_SLEEPING) {
      if (!pushed) {
        proxy->stepVelocity = {};
        continue;
      }
      rigid.activate(true);
    }

    Vector3 velocity = fromBullet(rigid.getLinearVelocity()) + proxy->pendingVelocity;
    Vector3 angular = fromBullet(rigid.getAngularVelocity()) + proxy->pendingAngularVelocity;
    velocity *= 1.0f / (1.0f + body.drag() * seconds);
    angular *= 1.0f / (1.0f + body.angularDrag() * seconds);
    angular = Vector3::clampMagnitude(angular, proxy->maxAngularVelocity);
    velocity = Vector3::scale(velocity, linearFactor(body.constraints()));
    angular = Vector3::scale(angular, angularFactor(body.constraints()));
    rigid.setLinearVelocity(toBullet(velocity));
    rigid.setAngularVelocity(toBullet(angular));
    // Bullet's solver adds forces and gravity to the velocity, after restitution has read the speed of
    // an impact; it scales them by the body's free axes.
    rigid.setGravity(body.useGravity() ? toBullet(gravity_) : btVector3(0, 0, 0));
    rigid.applyCentralForce(toBullet(proxy->pendingForce));
    rigid.applyTorque(toBullet(proxy->pendingTorque));
    proxy->pendingForce = {};
    proxy->pendingTorque = {};
    proxy->pendingVelocity = {};
    proxy->pendingAngularVelocity = {};
    proxy->stepVelocity = velocity;
    proxy->stepAngularVelocity = angular;
  }
}

void PhysicsScene::capAngularVelocities() {
  for (BodyProxy* proxy : dynamicBodies_) {
    btRigidBody& rigid = *proxy->rigid;
    const btScalar speed = rigid.getAngularVelocity().length();
    if (speed > proxy->maxAngularVelocity) {
      rigid.setAngularVelocity(rigid.getAngularVelocity() * (proxy->maxAngularVelocity / speed));
    }
  }
}

void PhysicsScene::writeBackDynamicBodies() {
  for (BodyProxy* proxy : dynamicBodies_) {
    const btTransform pose = proxy->rigid->getWorldTransform() * proxy->principal.inverse();
    Transform& transform = *proxy->transform;
    transform.setPositionAndRotation(fromBullet(pose.getOrigin()), fromBullet(pose.getRotation()));
    // Read back what the transform holds, so that the next sync sees no move unless code makes one.
    const Pose written = worldPose(transform);
    proxy->writtenPosition = written.position;
    proxy->writtenRotation = written.rotation;
    proxy->writtenRevision = transform.placementRevision();
  }
}

// Stepping -------------------------------------------------------------------------------------------------

void PhysicsScene::step(float seconds) {
  assert(!stepping_ && "the physics cannot step from inside its own step or its callbacks");
  stepping_ = true;
  for (std::size_t i = 0; i < constantForces_.size(); ++i) {
    if (auto* force = static_cast<ConstantForce*>(Object::find(constantForces_[i]))) force->apply();
  }
  refresh();
  syncPoses(false);
  measureKinematicBodies(seconds);
  prepareDynamicBodies(seconds);
  // One fixed step per call: no sub-stepping and no interpolation, so the frame loop decides the steps.
  world_->stepSimulation(seconds, 0, seconds);
  writeBackDynamicBodies();
  contacts_.collect(*dispatcher_, *this, layers_);
  // Receivers may query, move, enable and disable anything; only a step of their own is refused.
  contacts_.dispatch();
  stepping_ = false;
}

// Queries --------------------------------------------------------------------------------------------------

ColliderProxy* PhysicsScene::colliderAt(const btCollisionObject& object, int childIndex) const {
  // A collider's own object, and a body's made of one collider, point at that collider: contact
  // gathering asks for both sides of every manifold at every step.
  if (auto* only = static_cast<ColliderProxy*>(object.getUserPointer())) return only;
  // A compound's object carries the id of its body.
  const Slot* found = findSlot(idOf(object));
  if (!found) return nullptr;
  if (const BodyProxy* body = found->body) {
    if (!body->compound) return body->children.empty() ? nullptr : body->children.front();
    if (childIndex < 0 || childIndex >= static_cast<int>(body->children.size())) return nullptr;
    return body->children[static_cast<std::size_t>(childIndex)];
  }
  return found->collider;
}

std::vector<RaycastHit> PhysicsScene::raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                              std::uint32_t layerMask, bool includeTriggers,
                                              bool nearestOnly) {
  const Vector3 unit = direction.normalized();
  if (unit == Vector3::zero() || !(maxDistance > 0.0f)) return {};
  const float length = std::min(maxDistance, kLongestRay);
  refresh();
  syncPoses(true);

  const btVector3 from = toBullet(origin);
  const btVector3 to = toBullet(origin + unit * length);
  RayCollector collector(*this, layerMask, includeTriggers, nearestOnly);
  world_->rayTest(from, to, collector);
  // Bullet reports hits in the order it meets the objects in its tree, not by distance.
  std::stable_sort(collector.hits.begin(), collector.hits.end(),
                   [](const auto& a, const auto& b) { return a.fraction < b.fraction; });

  std::vector<RaycastHit> hits;
  hits.reserve(collector.hits.size());
  for (const auto& hit : collector.hits) {
    Collider& collider = componentOf(*hit.proxy);
    Rigidbody* body = hit.proxy->body ? &componentOf(*hit.proxy->body) : nullptr;
    RaycastHit result;
    result.point = origin + unit * (length * hit.fraction);
    result.normal = fromBullet(hit.normal.normalized());
    result.distance = length * hit.fraction;
    result.collider = &collider;
    result.rigidbody = body;
    result.transform = body ? &body->transform() : &collider.transform();
    hits.push_back(result);
  }
  return hits;
}

std::optional<Bounds> PhysicsScene::bounds(const Collider& collider) {
  refresh();
  const ColliderProxy* proxy = findCollider(collider.id());
  if (!proxy || !proxy->shape) return std::nullopt;
  const Pose pose = colliderPose(collider);
  btVector3 min;
  btVector3 max;
  proxy->shape->getAabb(toBullet(pose.position, pose.rotation), min, max);
  return Bounds::fromMinMax(fromBullet(min), fromBullet(max));
}

Rigidbody* PhysicsScene::attachedBody(const Collider& collider) {
  refresh();
  const ColliderProxy* proxy = findCollider(collider.id());
  if (!proxy || !proxy->body) return nullptr;
  return &componentOf(*proxy->body);
}

// Rigid body state -----------------------------------------------------------------------------------------

BodyProxy* PhysicsScene::dynamicBody(const Rigidbody& body) {
  BodyProxy* proxy = findBody(body.id());
  if (!proxy || proxy->dynamic == body.isKinematic() || (proxy->dynamic && proxy->shapeDirty)) {
    refresh();
    proxy = findBody(body.id());
  }
  return proxy && proxy->dynamic ? proxy : nullptr;
}

Vector3 PhysicsScene::velocity(const Rigidbody& body) {
  const BodyProxy* proxy = findBody(body.id());
  if (!proxy) return body.velocity_;
  return proxy->rigid ? fromBullet(proxy->rigid->getLinearVelocity()) : proxy->stepVelocity;
}

void PhysicsScene::setVelocity(Rigidbody& body, Vector3 velocity) {
  BodyProxy* proxy = findBody(body.id());
  if (!proxy) {
    body.velocity_ = velocity;
  } else if (proxy->rigid) {
    proxy->rigid->setLinearVelocity(toBullet(velocity));
    if (velocity != Vector3::zero()) proxy->rigid->activate(true);
  }
}

Vector3 PhysicsScene::angularVelocity(const Rigidbody& body) {
  const BodyProxy* proxy = findBody(body.id());
  if (!proxy) return body.angularVelocity_;
  return proxy->rigid ? fromBullet(proxy->rigid->getAngularVelocity()) : proxy->stepAngularVelocity;
}

void PhysicsScene::setAngularVelocity(Rigidbody& body, Vector3 angularVelocity) {
  BodyProxy* proxy = findBody(body.id());
  if (!proxy) {
    body.angularVelocity_ = angularVelocity;
  } else if (proxy->rigid) {
    proxy->rigid->setAngularVelocity(
        toBullet(Vector3::clampMagnitude(angularVelocity, body.maxAngularVelocity())));
    if (angularVelocity != Vector3::zero()) proxy->rigid->activate(true);
  }
}

void PhysicsScene::addForce(const Rigidbody& body, Vector3 force, ForceMode mode) {
  // A body made dynamic this frame takes the force too: dynamicBody brings its proxy up to date first.
  BodyProxy* proxy = dynamicBody(body);
  if (!proxy) return;
  switch (mode) {
    case ForceMode::Force:
      proxy->pendingForce += force;
      break;
    case ForceMode::Acceleration:
      proxy->pendingForce += force * body.mass();
      break;
    case ForceMode::Impulse:
      proxy->pendingVelocity += force / body.mass();
      break;
    case ForceMode::VelocityChange:
      proxy->pendingVelocity += force;
      break;
  }
}

void PhysicsScene::addTorque(const Rigidbody& body, Vector3 torque, ForceMode mode, float step) {
  BodyProxy* proxy = dynamicBody(body);
  if (!proxy) return;
  switch (mode) {
    case ForceMode::Force:
      proxy->pendingTorque += torque;
      break;
    case ForceMode::Acceleration:
      proxy->pendingAngularVelocity += torque * step;
      break;
    case ForceMode::Impulse:
      proxy->pendingAngularVelocity +=
          fromBullet(proxy->rigid->getInvInertiaTensorWorld() * toBullet(torque));
      break;
    case ForceMode::VelocityChange:
      proxy->pendingAngularVelocity += torque;
      break;
  }
}

Vector3 PhysicsScene::position(const Rigidbody& body) {
  const BodyProxy* proxy = findBody(body.id());
  if (!proxy || !proxy->rigid) return body.transform().position();
  return fromBullet((proxy->rigid->getWorldTransform() * proxy->principal.inverse()).getOrigin());
}

Quaternion PhysicsScene::rotation(const Rigidbody& body) {
  const BodyProxy* proxy = findBody(body.id());
  if (!proxy || !proxy->rigid) return body.transform().rotation();
  return fromBullet((proxy->rigid->getWorldTransform() * proxy->principal.inverse()).getRotation());
}

void PhysicsScene::teleport(const Rigidbody& body) {
  BodyProxy* proxy = dynamicBody(body);
  if (!proxy) return;
  setBodyPose(*proxy, objectPose(body));
  proxy->rigid->activate(true);
  if (proxy->rigid->isInWorld()) world_->updateSingleAabb(proxy->rigid.get());
}

void PhysicsScene::sleep(const Rigidbody& body) {
  BodyProxy* proxy = dynamicBody(body);
  if (!proxy) return;
  proxy->rigid->setLinearVelocity(btVector3(0, 0, 0));
  proxy->rigid->setAngularVelocity(btVector3(0, 0, 0));
  proxy->rigid->setActivationState(ISLAND_SLEEPING);
}

void PhysicsScene::wakeUp(const Rigidbody& body) {
  if (BodyProxy* proxy = dynamicBody(body)) proxy->rigid->activate(true);
}

bool PhysicsScene::isSleeping(const Rigidbody& body) {
  const BodyProxy* proxy = dynamicBody(body);
  return proxy && proxy->rigid->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine::internal
