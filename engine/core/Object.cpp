/*
 * Hands out object ids from one registry of reusable slots and remaps them while objects are being
 * cloned. Constructing an Object claims a slot and destroying it releases the slot. A CloneContext
 * reserves ids for the copies beforehand, so that references among the originals can be translated
 * even before their copies exist.
 */
#include "engine/core/Object.h"

#include <cassert>
#include <vector>

#include "engine/core/CloneContext.h"

namespace engine {

namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
  bool reserved = false;
};

// Slot 0 stays unused so that a zero index means "no object".
struct Registry {
  std::vector<Slot> slots{Slot{}};
  std::vector<std::uint32_t> free;

  ObjectId allocate() {
    std::uint32_t index;
    if (free.empty()) {
      index = static_cast<std::uint32_t>(slots.size());
      slots.push_back({});
    } else {
      index = free.back();
      free.pop_back();
    }
    slots[index].reserved = true;
    return {index, slots[index].generation};
  }

  void release(ObjectId id) {
    Slot& slot = slots[id.index];
    slot.object = nullptr;
    slot.reserved = false;
    // Makes old ids stale before the slot is reused: after {5, 1} is released, the next owner gets
    // {5, 2} and find({5, 1}) returns null.
    ++slot.generation;
    free.push_back(id.index);
  }
};

Registry& registry() {
  static Registry instance;
  return instance;
}

// The innermost clone on this thread; contexts link through previous_, so they must end in reverse
// order of creation.
thread_local CloneContext* activeClone = nullptr;

}  // namespace

Object::Object() : id_(registry().allocate()) { registry().slots[id_.index].object = this; }

Object::Object(const Object& other) {
  const ObjectId reserved = CloneContext::takeReserved(other.id_);
  id_ = reserved.isNull() ? registry().allocate() : reserved;
  registry().slots[id_.index].object = this;
}

Object::~Object() { registry().release(id_); }

Object* Object::find(ObjectId id) {
  const Registry& r = registry();
  if (id.isNull() || id.index >= r.slots.size()) return nullptr;
  const Slot& slot = r.slots[id.index];
  // An id reserved for a copy not yet constructed also gives null here.
  return slot.generation == id.generation ? slot.object : nullptr;
}

CloneContext::CloneContext() : previous_(activeClone) { activeClone = this; }

CloneContext::~CloneContext() {
  // Reservations no copy claimed (a component that declined to be copied) go back to the pool.
  for (const auto& [original, copy] : copies_) {
    // The generation check tells an unclaimed reservation from a copy that was made and already
    // destroyed, whose slot must not be released twice.
    if (registry().slots[copy.index].object == nullptr && registry().slots[copy.index].generation == copy.generation) {
      registry().release(copy);
    }
  }
  activeClone = previous_;
}

void CloneContext::reserve(ObjectId original) { copies_.emplace(original.index, registry().allocate()); }

ObjectId CloneContext::remap(ObjectId original) {
  if (activeClone == nullptr || original.isNull()) return original;
  const auto it = activeClone->copies_.find(original.index);
  // References to objects outside the cloned set have no entry and keep pointing at the original.
  return it == activeClone->copies_.end() ? original : it->second;
}

ObjectId CloneContext::takeReserved(ObjectId original) {
  if (activeClone == nullptr) return {};
  const auto it = activeClone->copies_.find(original.index);
  if (it == activeClone->copies_.end()) return {};
  assert(registry().slots[it->second.index].object == nullptr && "an id reserved for a copy was taken twice");
  return it->second;
}

}  // namespace engine
