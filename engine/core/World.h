#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routines.h"
#include "engine/core/SceneList.h"
#include "engine/core/ScheduledCalls.h"
#include "engine/core/Time.h"

namespace engine {

// Progress of a scene load asked for "asynchronously": it completes at the end of the frame like any other.
struct SceneLoad {
  bool isDone = false;
  float progress = 0.0f;
};

// Everything that lives in a run: objects and their components, the loaded scene, time, routines and
// scheduled calls. The frame loop drives it stage by stage; there is one current world at a time.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of this run.
  static World& current();
  static bool exists();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  SceneList& scenes() { return scenes_; }
  Routines& routines() { return routines_; }
  ScheduledCalls& scheduledCalls() { return scheduledCalls_; }

  // Objects.
  GameObject& createObject(std::string name = "GameObject");
  // Destroys the object with its children at the end of this frame, or `delay` game seconds from now.
  void destroy(GameObject& object, float delay = 0.0f);
  void destroy(Component& component, float delay = 0.0f);
  // Deep-copies a live object with its children and components, placed at the top level.
  GameObject& clone(const GameObject& original);
  GameObject& clone(const GameObject& original, Vector3 position, Quaternion rotation);
  GameObject& clone(const GameObject& original, Transform* parent);
  // Keeps the object (moved to the top level) when another scene loads.
  void keepAcrossScenes(GameObject& object);
  // Runs `build`, holding back the creation hooks of the components it adds until it returns, as a loaded
  // scene's components wake only once every object and reference is in place. Scene builders run so.
  void createTogether(const std::function<void()>& build);

  // Finding: only live, active objects unless asked otherwise.
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
  std::size_t objectCount() const;
  // Calls `visit` with every behaviour that is active, enabled and started, in creation order.
  template <class F>
  void forEachRunningBehaviour(F&& visit);
  // Every live behaviour of type T (or derived from it), in creation order, active or not. Kept per type
  // between changes of the behaviour list, so subsystems that look for their components every frame do
  // not test every behaviour's type every frame.
  template <class T>
  std::vector<T*> behavioursOfType();
  // Calls `visit` with every behaviour of type T that is active, enabled and started, in creation order.
  template <class T, class F>
  void forEachRunning(F&& visit);

  // Scenes: a load takes effect at the end of the frame.
  bool loadScene(std::string_view name);
  bool loadScene(int buildIndex);
  std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
  std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);
  void reloadScene();
  const std::string& sceneName() const { return sceneName_; }
  int sceneBuildIndex() const { return sceneBuildIndex_; }
  bool sceneLoadPending() const { return pendingScene_ != nullptr; }
  // Raised before a scene load destroys the current scene's objects.
  Event<> beforeSceneLoad;

  // Frame stages, called by the frame loop in its order.
  void beginFrame(double realSeconds);
  void startNewBehaviours();
  bool enterNextFixedStep();
  void runFixedStepHooks();
  void leaveFixedStep();
  void runFrameHooks();
  void runRoutinesAndCalls();
  void runLateFrameHooks();
  // onOverlay for all, in creation order; the screen interface calls it while it draws.
  void runOverlayHooks(Overlay& overlay);
  void endFrame();
  // Loads a requested scene now; the driver uses it before the first frame.
  void applyPendingSceneLoad();
  // The application went to the background or came back: holds or lifts the application's pause of game
  // time, then tells every running behaviour.
  void sendAppPause(bool paused);

  // Bookkeeping the object model calls into.
  void hierarchyActivityChanged(GameObject& object, bool wasActive);
  void behaviourEnabledChanged(Behaviour& behaviour);

 private:
  friend class GameObject;
  struct TypedBehaviours {
    std::uint64_t version = 0;
    std::vector<Behaviour*> items;
  };
  struct DelayedDestroy {
    ObjectId target;
    double due;
  };

  void registerBehaviour(Behaviour& b);
  void unregisterBehaviour(Behaviour& b);
  void activate(Behaviour& b);
  void deactivate(Behaviour& b);
  void queueStart(Behaviour& b);
  void propagateActivity(GameObject& object, bool parentActive);
  void markDestroyed(GameObject& object);
  void flushDestroyed();
  void destroyNow(GameObject& object);
  void removeComponentNow(Component& component);
  void compact();
  void runDelayedDestroys();
  GameObject& cloneHierarchy(const GameObject& original, Transform* parent);
  const SceneList::Entry* requestScene(const SceneList::Entry* entry, std::string_view asked);

  // Calls `call` for every running behaviour with `hook`, each behind the hook boundary under `name`.
  template <class Call>
  void runHook(Behaviour::Hook hook, std::string_view name, Call call);
  // The behaviours whose type overrides `hook`, in creation order, running or not.
  const std::vector<Behaviour*>& behavioursWithHook(Behaviour::Hook hook);

  Time time_;
  SceneList scenes_;
  Routines routines_;
  ScheduledCalls scheduledCalls_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;
  std::vector<ObjectId> startQueue_;
  std::vector<ObjectId> pendingDestroy_;
  std::vector<DelayedDestroy> delayedDestroys_;
  bool needsCompaction_ = false;
  // Counts changes of the behaviour list; the per-type lists are rebuilt when it moves on.
  std::uint64_t behavioursVersion_ = 1;
  std::unordered_map<std::type_index, TypedBehaviours> typedBehaviours_;
  // Per hook, indexed by the hook's bit.
  std::array<TypedBehaviours, 4> hookedBehaviours_;
  // While positive, components are attached without their creation hooks; createTogether runs them.
  int heldCreation_ = 0;

  std::string sceneName_;
  int sceneBuildIndex_ = -1;
  const SceneList::Entry* pendingScene_ = nullptr;
  std::vector<std::shared_ptr<SceneLoad>> pendingLoads_;
};

template <class T>
T* World::findObjectOfType(bool includeInactive) const {
  for (const auto& object : objects_) {
    if (!object || object->isDestroyed() || (!includeInactive && !object->activeInHierarchy())) continue;
    if (T* found = object->getComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (const auto& object : objects_) {
    if (!object || object->isDestroyed() || (!includeInactive && !object->activeInHierarchy())) continue;
    auto here = object->getComponents<T>();
    found.insert(found.end(), here.begin(), here.end());
  }
  return found;
}

template <class T>
std::vector<T*> World::behavioursOfType() {
  static_assert(std::is_base_of_v<Behaviour, T>);
  TypedBehaviours& typed = typedBehaviours_[std::type_index(typeid(T))];
  if (typed.version != behavioursVersion_) {
    typed.items.clear();
    for (Behaviour* b : behaviours_) {
      if (b && dynamic_cast<T*>(b)) typed.items.push_back(b);
    }
    typed.version = behavioursVersion_;
  }
  std::vector<T*> found;
  found.reserve(typed.items.size());
  for (Behaviour* b : typed.items) {
    if (!b->isDestroyed()) found.push_back(static_cast<T*>(b));
  }
  return found;
}

template <class T, class F>
void World::forEachRunning(F&& visit) {
  // A copy: a visitor may add or destroy behaviours, which rebuilds the per-type list.
  for (T* b : behavioursOfType<T>()) {
    if (b->started_ && b->isActiveAndEnabled()) visit(*b);
  }
}

template <class F>
void World::forEachRunningBehaviour(F&& visit) {
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->isActiveAndEnabled()) visit(*b);
  }
}

}  // namespace engine
