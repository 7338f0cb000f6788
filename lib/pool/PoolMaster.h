#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace lib {

class Pooler;

// The recycling channel for short-lived objects. With pooling off (the default) every request clones and
// every removal destroys; with it on, removed objects that allow it wait deactivated to be handed out again.
// Delayed removals and the "BeforeDestroy" notice work either way.
class PoolMaster {
 public:
  // The global switch; the game leaves it off.
  static bool poolingActive;

  // The persistent "Poolmaster" object's Pooler that runs the delayed removals, made on first use.
  static Pooler& runner();

  // A clone of the template placed at position and rotation: a waiting one when pooling is on and one is
  // available, else a new one (kept in the template's list when pooling is on).
  static Pooler& GetOne(Pooler& poolTemplate, engine::Vector3 position, engine::Quaternion rotation);

  // Tells the object's components "BeforeDestroy", then recycles the object when it and the switch allow,
  // else destroys it (a component passed in is destroyed alone). Nothing to remove is no error.
  static void Destroy(engine::GameObject* thing);
  static void Destroy(engine::Component* thing);
  // The same after `time` seconds of game time, cancelled when the object is destroyed or deactivated
  // meanwhile (for a component: when the component is destroyed). A time of 0 or less removes at once.
  static void Destroy(engine::GameObject* thing, float time);
  static void Destroy(engine::Component* thing, float time);

  // The clones made so far for a template while pooling was on.
  static const std::vector<engine::Ref<Pooler>>& clonesOf(const Pooler& poolTemplate);
  // Forgets every template's clones and turns pooling off, for a fresh start between tests.
  static void reset();

 private:
  static void remove(engine::GameObject& object, engine::Component* component);
  // The clone lists, keyed by the template's id.
  static std::unordered_map<std::uint64_t, std::vector<engine::Ref<Pooler>>>& dict();
};

}  // namespace lib
