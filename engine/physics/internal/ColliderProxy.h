#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/internal/KnownHearers.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace engine::internal {

struct BodyProxy;

// How a collider takes part in the Bullet world.
enum class Placement {
  None,       // not in the Bullet world (between a change and the next refresh)
  Static,     // a plain collider: a static object that follows its transform
  Kinematic,  // a solid collider of a kinematic body: a kinematic object that follows its transform
  Trigger,    // a trigger volume, on a body or not: an object with no contact response
  Compound,   // a solid collider of a dynamic body: a child shape of the body's compound
};

// The Bullet side of one enabled collider. The fields every step reads for every collider, and for
// every touch, come first and together, so that they share as few cache lines as they can.
struct ColliderProxy {
  ObjectId collider;
  Collider* component = nullptr;
  // The component's transform and object, its own for life: the step's walks over every collider
  // read them straight from here.
  const Transform* transform = nullptr;
  GameObject* owner = nullptr;
  // Registration order: orders events and pairs the same way in identical runs.
  std::uint64_t serial = 0;
  // The body it moves with; null for a plain collider.
  BodyProxy* body = nullptr;
  Placement placement = Placement::None;
  // The object's layer as the Bullet side has it.
  int layer = 0;
  // A shape, material or trigger value changed since the last refresh.
  bool shapeDue = false;
  // Declared before the object, so that the object goes first.
  std::unique_ptr<btCollisionShape> shape;
  // The standalone object for every placement but Compound.
  std::unique_ptr<btRigidBody> object;
  // Placement revisions of the collider's transform (and, for a compound child on another object,
  // of the body's) when its scale and parents were last checked and when its pose was last read:
  // unchanged, neither needs reading again. The first value is no transform's revision.
  std::uint64_t checkedRevision = ~std::uint64_t{0};
  std::uint64_t syncedRevision = ~std::uint64_t{0};
  std::uint64_t syncedBodyRevision = ~std::uint64_t{0};
  // Its object's hearers as the contact tracker last found them.
  KnownHearers ownerHearers;

  // Compound only: the child index in the body's compound.
  int childIndex = -1;
  // Ids of the transforms above the collider's object, nearest first, when its body was last chosen.
  std::vector<ObjectId> ancestors;

  // What the Bullet side was built from: a difference means a rebuild.
  std::uint32_t builtRevision = 0;
  Vector3 builtScale;
  bool builtTrigger = false;

  // Volume of the shape (for spreading a body's mass) and the radius of a ball that fits inside
  // (for continuous collision detection).
  float volume = 0.0f;
  float innerRadius = 0.0f;

  // Standalone objects: the pose last given to Bullet.
  Vector3 syncedPosition;
  Quaternion syncedRotation;
  // Compound children: the pose relative to the body's object last given to the compound.
  Vector3 relativePosition;
  Quaternion relativeRotation;
};

}  // namespace engine::internal
