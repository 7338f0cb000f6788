/*
 * Owns the game objects of a run and drives their behaviours from creation through the stages of
 * each frame to destruction. A behaviour is registered, then activated (onCreate, onEnable),
 * started from a queue, and from then on called by the frame hooks while it is active and enabled.
 * Destroying only marks an object and queues its id; endFrame() runs the last hooks and frees the
 * memory, then builds a requested scene. Lists that may be in use have slots emptied during
 * destruction and closed up later by compact().
 */
#include "engine/core/World.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <functional>

#include "engine/core/CloneContext.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine {

namespace {
World* currentWorld = nullptr;
}

World::World() {
  assert(currentWorld == nullptr && "only one world at a time");
  currentWorld = this;
  trace::setClock([this] {
    return trace::Stamp{time_.frameCount(), time_.time(), time_.realTimeSinceStartup()};
  });
}

World::~World() {
  for (auto& object : objects_) {
    if (object && object->transform().parent() == nullptr) markDestroyed(*object);
  }
  flushDestroyed();
  // The clock installed by the constructor captures this world, so it must be removed before the
  // world is gone.
  trace::setClock(nullptr);
  currentWorld = nullptr;
}

World& World::current() {
  assert(currentWorld && "no world exists");
  return *currentWorld;
}

bool World::exists() {
  return currentWorld != nullptr;
}

GameObject& World::createObject(std::string name) {
  // Each object has its own allocation, so the returned reference stays valid when the list grows.
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  return *objects_.back();
}

void World::destroy(GameObject& object, float delay) {
  if (delay > 0.0f) {
    // Keeps the id rather than a pointer, because the object may be gone before the delay has
    // passed.
    delayedDestroys_.push_back({object.id(), time_.time() + delay});
    return;
  }
  // An object already marked, on its own or along with a parent, is not queued again, so its end
  // is handled once.
  if (object.isDestroyed()) return;
  markDestroyed(object);
  pendingDestroy_.push_back(object.id());
}

void World::destroy(Component& component, float delay) {
  assert(&component != &component.transform() && "a transform goes only with its object");
  if (delay > 0.0f) {
    delayedDestroys_.push_back({component.id(), time_.time() + delay});
    return;
  }
  if (component.isDestroyed()) return;
  // Only marked here: the component stays in memory until flushDestroyed(), so a loop that is
  // still holding it can go on.
  component.destroyed_ = true;
  component.gameObject().noteChange();
  pendingDestroy_.push_back(component.id());
}

void World::markDestroyed(GameObject& object) {
  object.noteChange();
  object.destroyed_ = true;
  for (auto& c : object.components_) c->destroyed_ = true;
  // Marks the whole subtree at once, so the searches skip it from now on although it is freed
  // later; only the topmost object needs queueing, as destroyNow() descends again.
  for (Transform* child : object.transform().children()) markDestroyed(child->gameObject());
}

void World::keepAcrossScenes(GameObject& object) {
  // Made top-level because a scene load looks at top-level objects only: below a parent that is
  // not kept, it would be destroyed along with that parent.
  object.transform().setParent(nullptr);
  object.keptAcrossScenes_ = true;
}

GameObject* World::find(std::string_view name) const {
  for (const auto& object : objects_) {
    // Slots emptied by destroyNow() stay null until compact(), hence the first test. Inactive
    // objects are not found, and among equal names the first in the list wins.
    if (object && !object->isDestroyed() && object->activeInHierarchy() && object->name() == name) {
      return object.get();
    }
  }
  return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (const auto& object : objects_) {
    if (object && !object->isDestroyed() && object->activeInHierarchy() && object->tag() == tag) {
      return object.get();
    }
  }
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& object : objects_) {
    if (object && !object->isDestroyed() && object->activeInHierarchy() && object->tag() == tag) {
      found.push_back(object.get());
    }
  }
  return found;
}

std::size_t World::objectCount() const {
  return static_cast<std::size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o && !o->isDestroyed(); }));
}

// Lifecycle ------------------------------------------------------------------------------------------------

void World::registerBehaviour(Behaviour& b) {
  // The behaviour remembers its own slot, so unregisterBehaviour() needs no search; compact() must
  // renumber whenever it closes gaps.
  b.listIndex_ = behaviours_.size();
  behaviours_.push_back(&b);
  ++behavioursVersion_;
}

void World::unregisterBehaviour(Behaviour& b) {
  // The slot must still hold this very behaviour, so a second call does nothing. Emptying it
  // instead of erasing keeps the other indices right.
  if (b.listIndex_ < behaviours_.size() && behaviours_[b.listIndex_] == &b) {
    behaviours_[b.listIndex_] = nullptr;
    needsCompaction_ = true;
    ++behavioursVersion_;
  }
}

void World::activate(Behaviour& b) {
  // While createTogether() is building, nothing is activated here; it activates the new behaviours
  // itself once the build is complete.
  if (b.isDestroyed() || heldCreation_ > 0) return;
  if (!b.created_) {
    // Set before the hook, so an activation from within onCreate cannot run onCreate twice.
    b.created_ = true;
    HookGuard::call(b, "onCreate", [&] { b.onCreate(); });
  }
  // onCreate may have disabled, deactivated or destroyed it.
  if (b.enabled_ && b.gameObject().activeInHierarchy() && !b.isDestroyed()) {
    HookGuard::call(b, "onEnable", [&] { b.onEnable(); });
    queueStart(b);
  }
}

void World::deactivate(Behaviour& b) {
  if (b.created_ && b.enabled_) HookGuard::call(b, "onDisable", [&] { b.onDisable(); });
  // Deactivating the object stops the routines even of a disabled behaviour, whereas
  // behaviourEnabledChanged() does not stop them.
  routines_.stopAll(b);
}

void World::queueStart(Behaviour& b) {
  // onStart runs once in a lifetime, and a behaviour switched off and on again before its start
  // must not be queued twice.
  if (b.started_ || b.startQueued_) return;
  b.startQueued_ = true;
  startQueue_.push_back(b.id());
}

void World::behaviourEnabledChanged(Behaviour& b) {
  // In an inactive object the change stays silent; activate() reads enabled_ when the object
  // becomes active.
  if (!b.gameObject().activeInHierarchy() || b.isDestroyed() || !b.created_) return;
  if (b.enabled_) {
    HookGuard::call(b, "onEnable", [&] { b.onEnable(); });
    queueStart(b);
  } else {
    HookGuard::call(b, "onDisable", [&] { b.onDisable(); });
  }
}

void World::hierarchyActivityChanged(GameObject& object, bool wasActive) {
  const Transform* parent = object.transform().parent();
  const bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy();
  // Under an active parent the object's own switch decides, so if that equals the earlier activity
  // nothing has changed.
  if (parentActive && object.activeSelf() == wasActive) return;
  propagateActivity(object, parentActive);
}

void World::propagateActivity(GameObject& object, bool parentActive) {
  const bool active = parentActive && object.activeSelf_;
  // Activity below depends on this object's, so an unchanged result ends the walk here. Switching
  // off a parent thus sends no second onDisable into a branch that was already off.
  if (active == object.activeInHierarchy_) return;
  // Set before the hooks run, because activate() reads it to decide whether to send onEnable.
  object.activeInHierarchy_ = active;
  object.noteChange();
  // Index loops: a hook may add components or children while this runs.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(object.components_[i].get());
    if (!b) continue;
    if (active) {
      activate(*b);
    } else {
      deactivate(*b);
    }
  }
  // A copy, because a hook may reparent or add children and so change the list during the loop.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) propagateActivity(child->gameObject(), active);
}

void World::createTogether(const std::function<void()>& build) {
  // Behaviours from this index on were registered during the build. Their onCreate hooks run only
  // after build() returns, so they can find everything that was built with them.
  const std::size_t firstNew = behaviours_.size();
  // A build that throws must not leave every later component of the run held back.
  struct Hold {
    int& count;
    explicit Hold(int& held) : count(held) { ++count; }
    ~Hold() { --count; }
  };
  {
    Hold hold(heldCreation_);
    build();
  }
  // A nested call leaves its behaviours to the outermost one, whose firstNew lies at or before
  // this one.
  if (heldCreation_ > 0) return;
  // In the order the components were added; the list only grows while a frame is not being flushed.
  for (std::size_t i = firstNew; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && !b->created_ && b->gameObject().activeInHierarchy()) activate(*b);
  }
}

// Frame stages ----------------------------------------------------------------------------------------------

void World::beginFrame(double realSeconds) {
  time_.beginFrame(realSeconds);
}

void World::startNewBehaviours() {
  std::vector<ObjectId> queue;
  // Taking the queue leaves an empty one behind, so behaviours queued by an onStart wait for the
  // next call instead of changing the list in use.
  queue.swap(startQueue_);
  for (ObjectId id : queue) {
    auto* b = static_cast<Behaviour*>(Object::find(id));
    if (!b) continue;
    // Cleared even if the start is skipped below, so that enabling or activating the behaviour
    // later can queue it again.
    b->startQueued_ = false;
    if (b->started_ || !b->isActiveAndEnabled()) continue;
    b->started_ = true;
    HookGuard::call(*b, "onStart", [b] { b->onStart(); });
  }
}

const std::vector<Behaviour*>& World::behavioursWithHook(Behaviour::Hook hook) {
  // Each hook is a single bit, and the count of zeros below it gives the list's index: a value of
  // 4 selects list 2.
  TypedBehaviours& hooked = hookedBehaviours_[static_cast<std::size_t>(std::countr_zero(unsigned(hook)))];
  // The list is rebuilt only after a behaviour was registered or unregistered, not on each frame.
  if (hooked.version != behavioursVersion_) {
    hooked.items.clear();
    for (Behaviour* b : behaviours_) {
      if (b && b->hasHook(hook)) hooked.items.push_back(b);
    }
    hooked.version = behavioursVersion_;
  }
  return hooked.items;
}

template <class Call>
void World::runHook(Behaviour::Hook hook, std::string_view name, Call call) {
  // A copy: a hook may add behaviours, which rebuilds the list. Those are not started yet, so the
  // ones listed now are all that run; one destroyed meanwhile is still in memory until the frame ends.
  const std::vector<Behaviour*> hooked = behavioursWithHook(hook);
  for (Behaviour* b : hooked) {
    // Tested for each behaviour just before its call, since an earlier hook in the same pass may
    // have disabled or destroyed it; started_ keeps frame hooks from preceding onStart.
    if (b->started_ && b->isActiveAndEnabled()) HookGuard::call(*b, name, [&] { call(*b); });
  }
}

bool World::enterNextFixedStep() {
  return time_.enterNextFixedStep();
}

void World::runFixedStepHooks() {
  runHook(Behaviour::kFixedStepHook, "onFixedStep", [](Behaviour& b) { b.onFixedStep(); });
}

void World::leaveFixedStep() {
  time_.leaveFixedStep();
}

void World::runFrameHooks() {
  runHook(Behaviour::kFrameHook, "onFrame", [](Behaviour& b) { b.onFrame(); });
}

void World::runRoutinesAndCalls() {
  // Goes first, so objects due now are already marked as destroyed when routines and scheduled
  // calls run.
  runDelayedDestroys();
  routines_.resumeDue(time_);
  scheduledCalls_.runDue(time_);
}

void World::runLateFrameHooks() {
  runHook(Behaviour::kLateFrameHook, "onLateFrame", [](Behaviour& b) { b.onLateFrame(); });
}

void World::runOverlayHooks(Overlay& overlay) {
  runHook(Behaviour::kOverlayHook, "onOverlay", [&overlay](Behaviour& b) { b.onOverlay(overlay); });
}

void World::sendAppPause(bool paused) {
  // Time is paused or resumed first, so the hooks already see the new state.
  time_.setPaused(paused, PauseHolder::Application);
  forEachRunningBehaviour(
      [paused](Behaviour& b) { HookGuard::call(b, "onAppPause", [&] { b.onAppPause(paused); }); });
}

void World::endFrame() {
  routines_.resumeAtEndOfFrame(time_);
  // Follows the last routines, so what they destroy goes in this frame, and precedes the scene
  // load, which may have been requested by an onDestroy hook.
  flushDestroyed();
  applyPendingSceneLoad();
}

void World::runDelayedDestroys() {
  std::vector<DelayedDestroy> due;
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
    // The small margin counts a due time as reached when rounding in the addition put it just
    // above the current time.
    if (time_.time() + 1e-9 < d.due) return false;
    due.push_back(d);
    return true;
  });
  for (const DelayedDestroy& d : due) {
    Object* target = Object::find(d.target);
    if (auto* object = dynamic_cast<GameObject*>(target)) {
      destroy(*object);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
      destroy(*component);
    }
  }
}

// Destruction ----------------------------------------------------------------------------------------------

void World::flushDestroyed() {
  // onDestroy hooks may destroy more; keep going until nothing is pending.
  while (!pendingDestroy_.empty()) {
    std::vector<ObjectId> batch;
    // Hooks add to pendingDestroy_ while this batch is worked through, so the batch is kept apart
    // and the outer loop picks up the additions.
    batch.swap(pendingDestroy_);
    for (ObjectId id : batch) {
      // A child queued before its parent may already be gone with it; an id that finds nothing is
      // skipped.
      Object* target = Object::find(id);
      if (auto* object = dynamic_cast<GameObject*>(target)) {
        destroyNow(*object);
      } else if (auto* component = dynamic_cast<Component*>(target)) {
        removeComponentNow(*component);
      }
    }
  }
  compact();
}

void World::destroyNow(GameObject& object) {
  // Children go first, so a parent's onDestroy still finds the world as it was below it gone.
  const std::vector<Transform*> children = object.transform().children();
  // The list was copied because each child removes itself from its parent's list when it detaches
  // below.
  for (Transform* child : children) destroyNow(child->gameObject());

  for (auto& c : object.components_) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b) continue;
    // Sends onDisable only where onEnable still stands: a behaviour that was disabled or inactive
    // before has had its onDisable.
    if (b->created_ && b->enabled_ && object.activeInHierarchy_) {
      HookGuard::call(*b, "onDisable", [b] { b->onDisable(); });
    }
    if (b->created_) HookGuard::call(*b, "onDestroy", [b] { b->onDestroy(); });
    routines_.stopAll(*b);
    scheduledCalls_.cancel(*b);
    unregisterBehaviour(*b);
  }
  // Takes the object out of its parent's list before it is freed. The world placement is not worth
  // keeping, and the destroyed mark stops activate() should the move to the top level make the
  // object active.
  object.transform().setParent(nullptr, false);
  const auto it =
      std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
  if (it != objects_.end()) {
    // Frees the object but keeps its slot, so loops over objects_ by position are not shifted;
    // compact() closes the gap.
    it->reset();
    needsCompaction_ = true;
  }
}

void World::removeComponentNow(Component& component) {
  // Fetched first, because the component no longer exists once it is erased from the list below.
  GameObject& object = component.gameObject();
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    if (b->created_ && b->enabled_ && object.activeInHierarchy_) {
      HookGuard::call(*b, "onDisable", [b] { b->onDisable(); });
    }
    if (b->created_) HookGuard::call(*b, "onDestroy", [b] { b->onDestroy(); });
    routines_.stopAll(*b);
    scheduledCalls_.cancel(*b);
    unregisterBehaviour(*b);
  }
  std::erase_if(object.components_, [&](const auto& c) { return c.get() == &component; });
  ++object.componentsRevision_;
}

void World::compact() {
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  std::erase(objects_, nullptr);
  std::erase(behaviours_, nullptr);
  // Closing the gaps moved the behaviours, so each must learn its new slot, or
  // unregisterBehaviour() would miss it.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->listIndex_ = i;
}

// Cloning --------------------------------------------------------------------------------------------------

GameObject& World::clone(const GameObject& original) {
  return cloneHierarchy(original, nullptr);
}

GameObject& World::clone(const GameObject& original, Vector3 position, Quaternion rotation) {
  GameObject& copy = cloneHierarchy(original, nullptr);
  copy.transform().setPositionAndRotation(position, rotation);
  return copy;
}

GameObject& World::clone(const GameObject& original, Transform* parent) {
  return cloneHierarchy(original, parent);
}

GameObject& World::cloneHierarchy(const GameObject& original, Transform* parent) {
  std::vector<const GameObject*> originals;
  // Lists the root first and each parent before its children. The lambda receives itself as an
  // argument so that it can recurse.
  auto collect = [&](auto& self, const GameObject& o) -> void {
    originals.push_back(&o);
    for (const Transform* child : o.transform().children()) self(self, child->gameObject());
  };
  collect(collect, original);

  std::vector<GameObject*> copies;
  {
    // Reserve every copy's id first so references between the originals can point at the copies.
    CloneContext context;
    for (const GameObject* o : originals) {
      context.reserve(o->id());
      for (const auto& c : o->components_) {
        // A component without a cloner is left out of the copy, so no id is reserved for it; the
        // transform has none but is copied with its object.
        if (c.get() == o->transform_ || c->cloner_) context.reserve(c->id());
      }
    }
    for (const GameObject* o : originals) {
      auto copy = std::unique_ptr<GameObject>(new GameObject(*this, *o));
      copies.push_back(copy.get());
      objects_.push_back(std::move(copy));
    }
    for (std::size_t i = 0; i < originals.size(); ++i) {
      const GameObject& o = *originals[i];
      GameObject& copy = *copies[i];
      for (const auto& c : o.components_) {
        if (c.get() == o.transform_ || !c->cloner_ || c->isDestroyed()) continue;
        std::unique_ptr<Component> component = c->cloner_(*c);
        component->owner_ = &copy;
        // Registered but not yet activated: onCreate must wait until the links between the copies
        // are in place.
        if (auto* b = dynamic_cast<Behaviour*>(component.get())) registerBehaviour(*b);
        copy.components_.push_back(std::move(component));
        ++copy.componentsRevision_;
      }
    }
  }

  // Rebuild the hierarchy: originals are in depth-first order, so a parent is copied before its children.
  for (std::size_t i = 1; i < originals.size(); ++i) {
    const GameObject* originalParent = &originals[i]->transform().parent()->gameObject();
    // The position in originals is also the position in copies. For A, B and C with C below B, C
    // finds B at 1, so copies[2] goes under copies[1].
    const auto at = std::find(originals.begin(), originals.end(), originalParent) - originals.begin();
    Transform& child = copies[i]->transform();
    // Links directly instead of using setParent(), since the local placement is already copied and
    // no activity hooks may run yet.
    child.parent_ = &copies[static_cast<std::size_t>(at)]->transform();
    child.parent_->children_.push_back(&child);
  }
  GameObject& root = *copies.front();
  root.setName(original.name() + "(Clone)");
  if (parent) {
    // Under a given parent the copy keeps the original's local placement and becomes the last
    // child; at the top level it takes the original's world position and rotation instead.
    root.transform().parent_ = parent;
    parent->children_.push_back(&root.transform());
    // Parents first, so each copy finds its counter from its parent's.
    for (GameObject* copy : copies) copy->findChangeCounter();
    root.noteChange();
  } else {
    root.transform().setPositionAndRotation(original.transform().position(), original.transform().rotation());
  }

  // Bring the copies to life only once the whole hierarchy stands, parents first.
  for (GameObject* copy : copies) copy->activeInHierarchy_ = false;
  const bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy();
  // The flags were cleared above so that this sees a change and activates the copies. Under an
  // inactive parent nothing changes, and they wait for the parent.
  propagateActivity(root, parentActive);
  return root;
}

// Scenes ---------------------------------------------------------------------------------------------------

const SceneList::Entry* World::requestScene(const SceneList::Entry* entry, std::string_view asked) {
  if (!entry) {
    log::error("Scene '" + std::string(asked) + "' is not in the build's scene list");
    return nullptr;
  }
  // Only noted here: the change happens in endFrame(), and a later request in the same frame
  // replaces this one.
  pendingScene_ = entry;
  return entry;
}

bool World::loadScene(std::string_view name) {
  return requestScene(scenes_.find(name), name) != nullptr;
}

bool World::loadScene(int buildIndex) {
  return requestScene(scenes_.find(buildIndex), std::to_string(buildIndex)) != nullptr;
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  // Only a load whose scene was found waits in pendingLoads_ for applyPendingSceneLoad() to
  // complete it.
  if (loadScene(name)) pendingLoads_.push_back(load);
  return load;
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(int buildIndex) {
  auto load = std::make_shared<SceneLoad>();
  if (loadScene(buildIndex)) pendingLoads_.push_back(load);
  return load;
}

void World::reloadScene() {
  if (const SceneList::Entry* entry = scenes_.find(sceneName_)) pendingScene_ = entry;
}

void World::applyPendingSceneLoad() {
  if (!pendingScene_) return;
  const SceneList::Entry& entry = *pendingScene_;
  // Cleared before any hook runs, so a scene requested during the teardown or the build is kept
  // for the next endFrame().
  pendingScene_ = nullptr;
  beforeSceneLoad.raise();
  for (auto& object : objects_) {
    // Top-level objects suffice, as marking and destroying both descend to the children; the
    // children of a kept object therefore stay with it.
    if (object && !object->keptAcrossScenes_ && object->transform().parent() == nullptr &&
        !object->isDestroyed()) {
      markDestroyed(*object);
      pendingDestroy_.push_back(object->id());
    }
  }
  flushDestroyed();
  // After the old scene's last hooks, which may still write the time scale.
  time_.startScene();
  sceneName_ = entry.name;
  sceneBuildIndex_ = entry.buildIndex;
  // Written before the build, so the trace shows the scene ahead of events from its own hooks.
  trace::event("scene", {{"name", entry.name}, {"index", entry.buildIndex}});
  createTogether([&] { entry.build(*this); });
  for (auto& load : pendingLoads_) {
    // Loads waiting for a scene that a later request replaced are completed here as well.
    load->isDone = true;
    load->progress = 1.0f;
  }
  pendingLoads_.clear();
}

}  // namespace engine
