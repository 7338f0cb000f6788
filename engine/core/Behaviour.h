#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class Overlay;
struct Contact;

// A component with an enabled flag and the runtime's callback points; game components derive from it
// and override only the hooks they need.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object active in its hierarchy, and not being destroyed.
  bool isActiveAndEnabled() const;

  virtual void onCreate() {}
  virtual void onStart() {}
  virtual void onFrame() {}
  virtual void onFixedStep() {}
  virtual void onLateFrame() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onContactEnter(const Contact&) {}
  virtual void onContactStay(const Contact&) {}
  virtual void onContactExit(const Contact&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onOverlay(Overlay&) {}
  virtual void onAppPause(bool) {}
  virtual void onAnimatorMove() {}
  virtual void onAnimatorIK(int) {}

  // Runs a routine owned by this component; it stops when this object is deactivated or destroyed.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  // Calls `call` after `delay` game seconds.
  void invoke(std::function<void()> call, float delay);
  // Calls the reflected operation `operation` of this component after `delay` game seconds.
  void invoke(const std::string& operation, float delay);
  // Calls the operation after `delay`, then every `rate` seconds.
  void invokeRepeating(const std::string& operation, float delay, float rate);
  void invokeRepeating(std::function<void()> call, float delay, float rate);
  void cancelInvoke();
  void cancelInvoke(const std::string& operation);
  bool isInvoking() const;
  bool isInvoking(const std::string& operation) const;

  bool hasStarted() const { return started_; }

  // The hooks the runtime calls every frame or fixed step, and the touches the physics tells. A
  // behaviour is called only for those its type overrides: a scene holds hundreds of behaviours, most
  // of which have none of them, and every collider is a behaviour that hears no touch.
  enum Hook : std::uint8_t {
    kFixedStepHook = 1,
    kFrameHook = 2,
    kLateFrameHook = 4,
    kOverlayHook = 8,
    // Any of the contact hooks, and any of the trigger hooks.
    kContactHook = 16,
    kTriggerHook = 32,
    kEveryHook = 63,
  };
  // The hooks among those that T overrides.
  template <class T>
  static constexpr std::uint8_t hooksOf();
  bool hasHook(Hook hook) const { return (hooks_ & hook) != 0; }

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other);

 private:
  friend class World;
  friend class GameObject;
  friend class HookGuard;
  // Until the type is known, every hook is called.
  std::uint8_t hooks_ = kEveryHook;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  // Position in the world's behaviour list, for removal without a search.
  std::size_t listIndex_ = 0;
  // The last frame a hook of this behaviour threw in, and how many frames in a row up to it did.
  long long lastFailedFrame_ = -2;
  int failingFrames_ = 0;
};

template <class T>
constexpr std::uint8_t Behaviour::hooksOf() {
  // A type that does not override a hook names the base's own: `&T::onFrame` is then a member of
  // Behaviour, not of T or of a base in between.
  std::uint8_t hooks = 0;
  if (!std::is_same_v<decltype(&T::onFixedStep), void (Behaviour::*)()>) hooks |= kFixedStepHook;
  if (!std::is_same_v<decltype(&T::onFrame), void (Behaviour::*)()>) hooks |= kFrameHook;
  if (!std::is_same_v<decltype(&T::onLateFrame), void (Behaviour::*)()>) hooks |= kLateFrameHook;
  if (!std::is_same_v<decltype(&T::onOverlay), void (Behaviour::*)(Overlay&)>) hooks |= kOverlayHook;
  using ContactHook = void (Behaviour::*)(const Contact&);
  if (!std::is_same_v<decltype(&T::onContactEnter), ContactHook> ||
      !std::is_same_v<decltype(&T::onContactStay), ContactHook> ||
      !std::is_same_v<decltype(&T::onContactExit), ContactHook>) {
    hooks |= kContactHook;
  }
  using TriggerHook = void (Behaviour::*)(Collider&);
  if (!std::is_same_v<decltype(&T::onTriggerEnter), TriggerHook> ||
      !std::is_same_v<decltype(&T::onTriggerStay), TriggerHook> ||
      !std::is_same_v<decltype(&T::onTriggerExit), TriggerHook>) {
    hooks |= kTriggerHook;
  }
  return hooks;
}

}  // namespace engine
