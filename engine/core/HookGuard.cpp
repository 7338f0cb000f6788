/*
 * Turns an exception caught around a component's code into log lines and, for behaviours, a count
 * of consecutive failing frames. The exception text is read first, and a null component or one
 * that is no Behaviour is logged without counting. For a behaviour, the count and last failing
 * frame are kept on the behaviour itself.
 */
#include "engine/core/HookGuard.h"

#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Rethrows the exception being handled to learn its type, so it must run inside a catch block;
// with none in flight, the bare throw ends the program.
std::string whatFlies() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception of unknown type";
  }
}

std::string describe(const Component& component) {
  const std::string type = component.hasTypeInfo() ? component.typeInfo().name() : "a component";
  return type + " on '" + component.gameObject().name() + "'";
}

}  // namespace

void HookGuard::failed(Component* component, std::string_view hook) {
  const std::string what = whatFlies();
  if (!component) {
    log::error(std::string(hook) + " threw: " + what);
    return;
  }
  auto* behaviour = dynamic_cast<Behaviour*>(component);
  if (!behaviour) {
    log::error(std::string(hook) + " of " + describe(*component) + " threw: " + what);
    return;
  }
  const long long frame = component->gameObject().world().time().frameCount();
  // One line a frame: a behaviour that throws in every fixed step would otherwise write dozens.
  if (behaviour->lastFailedFrame_ == frame) return;
  // Must read lastFailedFrame_ before it is overwritten: failures in frames 10, 11 and 12 count 1,
  // 2, 3 and disable, while 10 then 12 starts again at 1.
  behaviour->failingFrames_ = behaviour->lastFailedFrame_ == frame - 1 ? behaviour->failingFrames_ + 1 : 1;
  behaviour->lastFailedFrame_ = frame;
  log::error(std::string(hook) + " of " + describe(*component) + " threw: " + what);
  if (behaviour->failingFrames_ >= kFailingFramesToDisable && behaviour->enabled()) {
    log::error(describe(*component) + " is disabled: it threw in " + std::to_string(kFailingFramesToDisable) +
               " frames in a row");
    behaviour->setEnabled(false);
  }
}

}  // namespace engine
