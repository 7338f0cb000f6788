#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/ColliderProxy.h"
#include "engine/physics/internal/ColliderShape.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/LayerDispatcher.h"
#include "engine/physics/internal/LayerMatrix.h"
#include "engine/physics/internal/SteppedWorld.h"

namespace engine {
class Collider;
class ConstantForce;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::internal {

// The Bullet world behind PhysicsWorld and the proxies that tie it to the enabled physics components.
// Components register from their enable and disable hooks; what a change means for Bullet (a new
// shape, a collider moving onto a body, a compound to rebuild) is settled lazily by refresh(), which
// every step and every query runs first.
class PhysicsScene {
 public:
  PhysicsScene();
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  Vector3 gravity() const { return gravity_; }
  void setGravity(Vector3 gravity) { gravity_ = gravity; }
  LayerMatrix& layers() { return layers_; }
  const LayerMatrix& layers() const { return layers_; }

  void addCollider(Collider& collider);
  // Raises the exits of the collider's pairs at once, while both sides still exist.
  void removeCollider(const Collider& collider);
  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);
  // The collider's shape, material or trigger setting changed; the body's kind, mass or constraints.
  void colliderReshaped(const Collider& collider);
  void bodyChanged(const Rigidbody& body);
  void addConstantForce(const ConstantForce& force);
  void removeConstantForce(const ConstantForce& force);

  // Rigid body state; a body out of the simulation keeps its velocities in its component.
  Vector3 velocity(const Rigidbody& body);
  void setVelocity(Rigidbody& body, Vector3 velocity);
  Vector3 angularVelocity(const Rigidbody& body);
  void setAngularVelocity(Rigidbody& body, Vector3 angularVelocity);
  // A force or torque for the next step, in world space; `step` is the fixed step it will act over.
  void addForce(const Rigidbody& body, Vector3 force, ForceMode mode);
  void addTorque(const Rigidbody& body, Vector3 torque, ForceMode mode, float step);
  Vector3 position(const Rigidbody& body);
  Quaternion rotation(const Rigidbody& body);
  // Moves a dynamic body to where its transform now is.
  void teleport(const Rigidbody& body);
  void sleep(const Rigidbody& body);
  void wakeUp(const Rigidbody& body);
  bool isSleeping(const Rigidbody& body);

  Rigidbody* attachedBody(const Collider& collider);
  std::optional<Bounds> bounds(const Collider& collider);

  void step(float seconds);
  // Hits along the ray within `maxDistance`, nearest first; only the nearest when `nearestOnly`.
  std::vector<RaycastHit> raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                  std::uint32_t layerMask, bool includeTriggers, bool nearestOnly);

  // The collider behind a Bullet object and, for a body's compound, its child index: a compound asked
  // for child -1 names none.
  ColliderProxy* colliderAt(const btCollisionObject& object, int childIndex) const;

 private:
  struct Pose {
    Vector3 position;
    Quaternion rotation;
    bool operator==(const Pose&) const = default;
  };

  // The proxy of a component by the slot index of its id: contact gathering looks up two per point.
  struct Slot {
    std::uint32_t generation = 0;
    ColliderProxy* collider = nullptr;
    BodyProxy* body = nullptr;
  };

  Slot& slot(ObjectId id);
  const Slot* findSlot(ObjectId id) const;
  ColliderProxy* findCollider(ObjectId id) const;
  BodyProxy* findBody(ObjectId id) const;
  // The body proxy of a registered dynamic body, its shape up to date.
  BodyProxy* dynamicBody(const Rigidbody& body);

  // Builds Bullet's world and what it stands on anew.
  void makeBulletWorld();
  void startAfreshIfEmpty();
  void refresh();
  void listBodiesByKind();
  void placeCollider(ColliderProxy& proxy, const Collider& collider, bool chooseBody, bool rebuildShape);
  BodyProxy* chooseBody(ColliderProxy& proxy, const Collider& collider) const;
  bool ancestorsChanged(const ColliderProxy& proxy) const;
  void attach(ColliderProxy& proxy, const Collider& collider);
  // Gives a collider that keeps its place in the simulation its newly built shape, as a new object
  // would have it: at rest where it stands, with no contacts kept from the old shape.
  void reshape(ColliderProxy& proxy, const Collider& collider, ColliderShape built);
  // Puts the collider's own object where the collider stands, not moving, with its material.
  void placeAtRest(ColliderProxy& proxy, const Collider& collider);
  void detach(ColliderProxy& proxy);
  // Wakes the sleeping bodies that touch the collider: what held them up may have gone.
  void wakeTouching(const ColliderProxy& proxy);
  void makeDynamic(BodyProxy& proxy, Rigidbody& body);
  void makeKinematic(BodyProxy& proxy, Rigidbody& body);
  void rebuildShape(BodyProxy& proxy, const Rigidbody& body);
  void applyConstraints(BodyProxy& proxy, RigidbodyConstraints constraints);

  // Brings Bullet's poses to the transforms; a query also refreshes the moved objects' boxes.
  void syncPoses(bool forQuery);
  void measureKinematicBodies(float seconds);
  void prepareDynamicBodies(float seconds);
  void capAngularVelocities();
  void writeBackDynamicBodies();

  static Pose colliderPose(const Collider& collider);
  // The same with the collider's transform at hand.
  static Pose colliderPose(const Collider& collider, const Transform& transform);
  static Pose objectPose(const Rigidbody& body);
  static Pose worldPose(const Transform& transform);
  // A collider's pose in its body object's frame.
  static Pose relativePose(const Collider& collider, const Rigidbody& body);
  void setBodyPose(BodyProxy& proxy, const Pose& pose);

  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  LayerMatrix layers_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<LayerDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<SteppedWorld> world_;

  // In registration order, so identical runs walk them identically; the maps only find them.
  std::vector<std::unique_ptr<ColliderProxy>> colliders_;
  std::vector<std::unique_ptr<BodyProxy>> bodies_;
  // The same bodies by kind, listed again whenever one comes, goes or changes kind: most of the
  // step's walks over bodies are over one kind (a match has one dynamic body among two dozen).
  std::vector<BodyProxy*> dynamicBodies_;
  std::vector<BodyProxy*> kinematicBodies_;
  std::vector<Slot> slots_;
  std::vector<ObjectId> constantForces_;
  std::uint64_t nextSerial_ = 1;
  // A body came, went or changed kind: every collider chooses its body again.
  bool bodiesChanged_ = false;
  bool stepping_ = false;
  // Something has been simulated since the Bullet world was made.
  bool used_ = false;

  ContactTracker contacts_;
};

}  // namespace engine::internal
