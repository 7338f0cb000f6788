/*
 * Keeps delayed and repeating calls in one list and runs those that are due by game time.
 * Cancelling only marks entries, and `runDue` erases the marked ones after its loop, so a call may
 * cancel or schedule others. Owners are held by id and looked up before each call, which drops the
 * entries of destroyed ones.
 */
#include "engine/core/ScheduledCalls.h"

#include "engine/core/Behaviour.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr double kDueTolerance = 1e-9;
// A repeating call with a rate shorter than a frame catches up, but never floods one frame.
constexpr int kMostRepeatsPerFrame = 100;
}  // namespace

void ScheduledCalls::add(const Behaviour& owner, std::string operation, std::function<void()> call,
                         double dueTime, float repeatRate) {
  // When `call` is given, the operation name need not exist on the owner: it is then a label for
  // `cancel` and `has`.
  if (!call && !owner.typeInfo().findOperation(operation)) {
    log::warning("No operation '" + operation + "' on " + owner.typeInfo().name() + " to schedule");
    return;
  }
  entries_.push_back({owner.id(), std::move(operation), std::move(call), dueTime, repeatRate});
}

void ScheduledCalls::cancel(const Behaviour& owner) {
  for (Entry& e : entries_) {
    if (e.owner == owner.id()) e.cancelled = true;
  }
}

void ScheduledCalls::cancel(const Behaviour& owner, const std::string& operation) {
  for (Entry& e : entries_) {
    if (e.owner == owner.id() && e.operation == operation) e.cancelled = true;
  }
}

bool ScheduledCalls::has(const Behaviour& owner) const {
  for (const Entry& e : entries_) {
    if (e.owner == owner.id() && !e.cancelled) return true;
  }
  return false;
}

bool ScheduledCalls::has(const Behaviour& owner, const std::string& operation) const {
  for (const Entry& e : entries_) {
    if (e.owner == owner.id() && e.operation == operation && !e.cancelled) return true;
  }
  return false;
}

void ScheduledCalls::runDue(const Time& time) {
  running_ = true;
  // Calls scheduled while these run wait for the next frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Catches up on missed repeats: due at 1.00 with a rate of 0.01, a frame at 1.035 makes four
    // calls and leaves 1.04 as due. Repeats beyond the cap stay due for later frames.
    for (int repeat = 0; repeat < kMostRepeatsPerFrame; ++repeat) {
      // Looked up again for each repeat, since the previous call may have made the vector
      // reallocate.
      Entry& e = entries_[i];
      if (e.cancelled || time.time() < e.due - kDueTolerance) break;
      auto* owner = static_cast<Behaviour*>(Object::find(e.owner));
      if (!owner || owner->isDestroyed()) {
        e.cancelled = true;
        break;
      }
      // Settled before the call runs, so a one-shot call can schedule itself anew and a cancel
      // made inside the call holds. The next time counts from the due time, not from now, so late
      // frames do not shift the rhythm.
      if (e.repeatRate > 0.0f) {
        e.due += e.repeatRate;
      } else {
        e.cancelled = true;
      }
      // Copy what the call needs: it may schedule more calls and grow the list.
      std::function<void()> call = e.call;
      const std::string operation = e.operation;
      if (call) {
        HookGuard::call(*owner, "a scheduled call", call);
      } else if (const OperationInfo* op = owner->typeInfo().findOperation(operation)) {
        HookGuard::call(*owner, operation, [&] { op->invoke(static_cast<Object*>(owner), Value{}); });
      }
    }
  }
  running_ = false;
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine
