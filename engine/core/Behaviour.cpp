/*
 * Keeps the enabled flag here and hands everything timed to the world: routines go to its routine
 * runner, delayed calls to its scheduled calls, each started with this behaviour as owner. Delays
 * are turned into due times by adding the world's current time. All of this reaches the world
 * through gameObject(), so the behaviour must be attached first.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// A copy starts its own life: created, enabled and started again on its new object.
Behaviour::Behaviour(const Behaviour& other)
    : Component(other), hooks_(other.hooks_), enabled_(other.enabled_) {}

// Setting the value it already has returns early, so no change is counted. The flag is stored
// before the world is told, so isActiveAndEnabled() already answers with the new state.
void Behaviour::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  gameObject().noteChange();
  gameObject().world().behaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && !isDestroyed() && gameObject().activeInHierarchy();
}

RoutineId Behaviour::startRoutine(Routine routine) {
  // The refused routine is dropped and 0 returned in place of an id.
  if (!gameObject().activeInHierarchy() || isDestroyed()) return 0;
  return gameObject().world().routines().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineId id) {
  gameObject().world().routines().stop(id);
}

void Behaviour::stopAllRoutines() {
  gameObject().world().routines().stopAll(*this);
}

void Behaviour::invoke(std::function<void()> call, float delay) {
  World& world = gameObject().world();
  // At time 12 a delay of 1.5 is due at 13.5; the final 0 is the repeat interval, where
  // invokeRepeating passes its rate.
  world.scheduledCalls().add(*this, "", std::move(call), world.time().time() + delay, 0.0f);
}

void Behaviour::invoke(const std::string& operation, float delay) {
  World& world = gameObject().world();
  world.scheduledCalls().add(*this, operation, nullptr, world.time().time() + delay, 0.0f);
}

void Behaviour::invokeRepeating(const std::string& operation, float delay, float rate) {
  World& world = gameObject().world();
  world.scheduledCalls().add(*this, operation, nullptr, world.time().time() + delay, rate);
}

void Behaviour::invokeRepeating(std::function<void()> call, float delay, float rate) {
  World& world = gameObject().world();
  world.scheduledCalls().add(*this, "", std::move(call), world.time().time() + delay, rate);
}

void Behaviour::cancelInvoke() {
  gameObject().world().scheduledCalls().cancel(*this);
}

void Behaviour::cancelInvoke(const std::string& operation) {
  gameObject().world().scheduledCalls().cancel(*this, operation);
}

bool Behaviour::isInvoking() const {
  return gameObject().world().scheduledCalls().has(*this);
}

bool Behaviour::isInvoking(const std::string& operation) const {
  return gameObject().world().scheduledCalls().has(*this, operation);
}

}  // namespace engine
