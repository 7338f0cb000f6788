#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/World.h"
#include "lib/QuillonBehaviour.h"
#include "lib/pool/PoolMaster.h"

namespace lib {

// Marks an object as one the pool may recycle, and is the way such objects are made and removed.
class Pooler : public QuillonBehaviour {
 public:
  // A recycled clone is handed out without being activated.
  bool startsInactive = false;
  // This object may be recycled.
  bool usePooling = true;
  // A recycled clone waiting in the pool.
  bool isAvailable = false;

  bool IsActive() const { return !isAvailable; }

  // A copy of the object: through the pool when it carries a Pooler, else a plain clone.
  static engine::GameObject& Instantiate(const engine::GameObject& toInstantiate,
                                         engine::Vector3 position = {},
                                         engine::Quaternion rotation = engine::Quaternion::identity());
  // A copy of the component's object; gives the copy's component of the same type.
  template <class T>
  static T& Instantiate(const T& toInstantiate, engine::Vector3 position = {},
                        engine::Quaternion rotation = engine::Quaternion::identity());

  static void Destroy(engine::GameObject* thing) { PoolMaster::Destroy(thing); }
  static void Destroy(engine::Component* thing) { PoolMaster::Destroy(thing); }
  static void Destroy(engine::GameObject* thing, float time) { PoolMaster::Destroy(thing, time); }
  static void Destroy(engine::Component* thing, float time) { PoolMaster::Destroy(thing, time); }
};

template <class T>
T& Pooler::Instantiate(const T& toInstantiate, engine::Vector3 position, engine::Quaternion rotation) {
  static_assert(std::is_base_of_v<engine::Component, T>);
  engine::GameObject& copy = Instantiate(toInstantiate.gameObject(), position, rotation);
  // A clone carries a copy of every component, the asked one included.
  return *copy.getComponent<T>();
}

}  // namespace lib
