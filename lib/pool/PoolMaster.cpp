/*
 * Hands out clones and takes them back, either recycling them or cloning and destroying each time.
 * A pooled clone stays in its template's list for good, and its availability flag alone says
 * whether it can be handed out. Delayed removals run as routines on one persistent runner object,
 * count down in game time and end in the same immediate removal as a direct call.
 */
#include "lib/pool/PoolMaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/core/World.h"
#include "lib/pool/Pooler.h"

namespace lib {

bool PoolMaster::poolingActive = false;

namespace {

engine::Ref<Pooler>& runnerRef() {
  static engine::Ref<Pooler> runner;
  return runner;
}

// Waits a frame before subtracting that frame's time: a delay of 0.05 at 0.02 a frame ends on the
// third frame.
engine::Routine removeObjectAfter(engine::Ref<engine::GameObject> object, float time) {
  while (time > 0.0f) {
    co_await engine::nextFrame();
    engine::GameObject* alive = object.get();
    // An object already recycled is inactive, so finding it so ends the countdown instead of
    // removing it twice.
    if (!alive || alive->isDestroyed() || !alive->activeInHierarchy()) co_return;
    time -= alive->world().time().deltaTime();
  }
  PoolMaster::Destroy(object.get());
}

// Unlike the object version, this goes on counting while the component's object is inactive.
engine::Routine removeComponentAfter(engine::Ref<engine::Component> component, float time) {
  while (time > 0.0f) {
    co_await engine::nextFrame();
    engine::Component* alive = component.get();
    if (!alive || alive->isDestroyed()) co_return;
    time -= alive->gameObject().world().time().deltaTime();
  }
  PoolMaster::Destroy(component.get());
}

// Packs generation and index into one number, so generation 2 with index 5 gives 0x200000005, and
// ids that differ in either part get separate lists.
std::uint64_t keyOf(const Pooler& poolTemplate) {
  const engine::ObjectId id = poolTemplate.id();
  return (std::uint64_t(id.generation) << 32) | id.index;
}

}  // namespace

std::unordered_map<std::uint64_t, std::vector<engine::Ref<Pooler>>>& PoolMaster::dict() {
  static std::unordered_map<std::uint64_t, std::vector<engine::Ref<Pooler>>> clones;
  return clones;
}

Pooler& PoolMaster::runner() {
  engine::Ref<Pooler>& runner = runnerRef();
  if (Pooler* existing = runner.get(); existing && !existing->isDestroyed()) return *existing;
  engine::World& world = engine::World::current();
  engine::GameObject& host = world.createObject("Poolmaster");
  // Keeps countdowns in progress from ending with the scene that started them.
  world.keepAcrossScenes(host);
  Pooler& made = host.addComponent<Pooler>();
  made.usePooling = false;
  runner = made;
  return made;
}

Pooler& PoolMaster::GetOne(Pooler& poolTemplate, engine::Vector3 position, engine::Quaternion rotation) {
  if (poolingActive) {
    for (const engine::Ref<Pooler>& clone : dict()[keyOf(poolTemplate)]) {
      Pooler* waiting = clone.get();
      // Entries for destroyed clones stay in the list, so they have to be skipped here.
      if (!waiting || waiting->isDestroyed() || !waiting->isAvailable) continue;
      waiting->transform().setPositionAndRotation(position, rotation);
      // Claimed before activation, so that code run by the enabling cannot be handed the same
      // clone.
      waiting->isAvailable = false;
      if (!waiting->startsInactive) waiting->gameObject().setActive(true);
      return *waiting;
    }
  }
  // A new clone's active state is left as cloned; startsInactive matters only for recycled ones.
  engine::GameObject& copy =
      poolTemplate.gameObject().world().clone(poolTemplate.gameObject(), position, rotation);
  Pooler& made = *copy.getComponent<Pooler>();
  if (poolingActive) dict()[keyOf(poolTemplate)].push_back(made);
  return made;
}

void PoolMaster::Destroy(engine::GameObject* thing) {
  if (thing && !thing->isDestroyed()) remove(*thing, nullptr);
}

void PoolMaster::Destroy(engine::Component* thing) {
  if (thing && !thing->isDestroyed()) remove(thing->gameObject(), thing);
}

void PoolMaster::Destroy(engine::GameObject* thing, float time) {
  if (!thing || thing->isDestroyed()) return;
  if (time <= 0.0f) return Destroy(thing);
  runner().startRoutine(removeObjectAfter(thing, time));
}

void PoolMaster::Destroy(engine::Component* thing, float time) {
  if (!thing || thing->isDestroyed()) return;
  if (time <= 0.0f) return Destroy(thing);
  runner().startRoutine(removeComponentAfter(thing, time));
}

void PoolMaster::remove(engine::GameObject& object, engine::Component* component) {
  // Sent while the object is still active and whole, on both the recycling and the destroying
  // path.
  engine::callOperation(object, "BeforeDestroy");
  Pooler* pooler = object.getComponent<Pooler>();
  if (!pooler || !pooler->usePooling || !poolingActive) {
    if (component)
      object.world().destroy(*component);
    else
      object.world().destroy(object);
    return;
  }
  // When recycling, the whole object is put away even if only a component was passed in. It
  // becomes available only after deactivation, so code run by the disabling cannot get it back.
  object.setActive(false);
  pooler->isAvailable = true;
}

const std::vector<engine::Ref<Pooler>>& PoolMaster::clonesOf(const Pooler& poolTemplate) {
  return dict()[keyOf(poolTemplate)];
}

void PoolMaster::reset() {
  dict().clear();
  poolingActive = false;
}

}  // namespace lib
