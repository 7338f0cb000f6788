/*
 * A handle stores only an id, and each call looks the tween up again in the current system. It can
 * therefore outlive both the tween and the system: with either gone, the calls do nothing.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

Tween& Tween::setEase(Ease curve) {
  if (TweenSystem::exists()) {
    if (TweenSystem::Job* job = TweenSystem::current().find(id_)) job->curve = curve;
  }
  return *this;
}

Tween& Tween::setDelay(float seconds) {
  if (TweenSystem::exists()) {
    // A negative delay counts as none.
    if (TweenSystem::Job* job = TweenSystem::current().find(id_)) job->delay = std::max(0.0f, seconds);
  }
  return *this;
}

Tween& Tween::setOnComplete(std::function<void()> onComplete) {
  if (TweenSystem::exists()) {
    if (TweenSystem::Job* job = TweenSystem::current().find(id_)) job->onComplete = std::move(onComplete);
  }
  return *this;
}

Tween& Tween::setOwner(GameObject& owner) {
  if (TweenSystem::exists()) {
    if (TweenSystem::Job* job = TweenSystem::current().find(id_)) {
      job->owner = Ref<Object>(&owner);
      // Remembers that an owner was set, so an owner destroyed later can be told from one never
      // given.
      job->hasOwner = true;
    }
  }
  return *this;
}

bool Tween::isActive() const {
  return TweenSystem::exists() && TweenSystem::current().isActive(id_);
}

void Tween::kill() {
  if (TweenSystem::exists()) TweenSystem::current().kill(id_);
}

}  // namespace engine
