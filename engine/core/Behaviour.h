#pragma once

#include <functional>
#include <string>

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

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other);

 private:
  friend class World;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  // Position in the world's behaviour list, for removal without a search.
  std::size_t listIndex_ = 0;
};

}  // namespace engine
