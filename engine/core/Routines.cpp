/*
 * Starts, resumes and frees coroutines on behalf of their owners. An awaiter writes what its
 * coroutine waits for into the promise, and each pass checks those records and resumes the
 * routines that are due. Stopped and ended routines are marked as cancelled, and their entries are
 * erased once the outermost pass is over, so routines can start and stop others during a pass.
 */
#include "engine/core/Routines.h"

#include <exception>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
constexpr double kWaitTolerance = 1e-9;
}

// The child runs to its first wait inside `startChild`, before the parent's wait is stored. Even a
// child that ends there leaves the parent suspended until a later pass.
void Routine::ChildAwaiter::await_suspend(Handle parent) {
  parent.promise().wait = {RoutineWait::Kind::Child, 0.0, 0, nullptr,
                           World::current().routines().startChild(parent, child)};
}

void WaitGameSeconds::await_suspend(Routine::Handle h) const {
  h.promise().wait = {RoutineWait::Kind::GameTime, World::current().time().time() + seconds};
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  h.promise().wait = {RoutineWait::Kind::RealTime, World::current().time().realTimeSinceStartup() + seconds};
}

// Keeps the current frame number, so a pass later in the same frame does not resume the routine:
// suspended in frame 7, it is due from frame 8.
void WaitNextFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait = {RoutineWait::Kind::NextFrame, 0.0, World::current().time().frameCount()};
}

void WaitEndOfFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait = {RoutineWait::Kind::EndOfFrame};
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  h.promise().wait = {RoutineWait::Kind::Until, 0.0, 0, predicate};
}

Routines::~Routines() {
  for (auto& e : entries_) {
    if (e->handle) e->handle.destroy();
  }
}

// Ids count up from 1, which leaves 0 for `start` to return on an empty routine. Entries are
// allocated one by one because `resume` holds a reference while the routine it runs may add more.
RoutineId Routines::add(ObjectId owner, Routine::Handle handle) {
  entries_.push_back(std::make_unique<Entry>(Entry{++lastId_, owner, handle}));
  return lastId_;
}

RoutineId Routines::start(const Behaviour& owner, Routine routine) {
  Routine::Handle handle = routine.release();
  if (!handle) return 0;
  const RoutineId id = add(owner.id(), handle);
  resume(*entries_.back());
  return id;
}

RoutineId Routines::startChild(Routine::Handle parent, Routine::Handle child) {
  ObjectId owner;
  for (const auto& e : entries_) {
    if (e->handle == parent) owner = e->owner;
  }
  const RoutineId id = add(owner, child);
  resume(*entries_.back());
  return id;
}

void Routines::resume(Entry& entry) {
  if (entry.cancelled || entry.running || !entry.handle || entry.handle.done()) return;
  entry.running = true;
  // Cleared before the routine runs, so a suspension that records no wait is due in the next
  // ordinary pass.
  entry.handle.promise().wait = {};
  entry.handle.resume();
  entry.running = false;
  if (const std::exception_ptr error = std::exchange(entry.handle.promise().error, nullptr)) {
    auto* owner = dynamic_cast<Behaviour*>(Object::find(entry.owner));
    HookGuard::call(owner, "a routine", [&error] { std::rethrow_exception(error); });
  }
  // A routine that ended, or was stopped while it ran, is released now that it is not executing.
  if (entry.handle.done() || entry.cancelled) {
    entry.handle.destroy();
    entry.handle = {};
    entry.cancelled = true;
  }
}

void Routines::stop(RoutineId id) {
  for (auto& e : entries_) {
    if (e->id != id) continue;
    e->cancelled = true;
    // A frame must not be destroyed while it executes: a routine that stops itself runs on to its
    // next suspension or its end, and `resume` frees it then.
    if (!e->running && e->handle) {
      e->handle.destroy();
      e->handle = {};
    }
  }
}

void Routines::stopAll(const Behaviour& owner) {
  for (auto& e : entries_) {
    if (e->owner == owner.id() && !e->cancelled) stop(e->id);
  }
}

bool Routines::isRunning(RoutineId id) const {
  for (const auto& e : entries_) {
    if (e->id == id) return !e->cancelled;
  }
  // An id already erased counts as finished too, which a parent waiting for its child relies on.
  return false;
}

std::size_t Routines::count() const {
  std::size_t n = 0;
  for (const auto& e : entries_) n += e->cancelled ? 0 : 1;
  return n;
}

bool Routines::ownerCanRun(const Entry& entry) const {
  const auto* owner = static_cast<const Behaviour*>(Object::find(entry.owner));
  return owner && !owner->isDestroyed() && owner->gameObject().activeInHierarchy();
}

void Routines::resumeDue(const Time& time) {
  resumeWhere(time, false);
}

void Routines::resumeAtEndOfFrame(const Time& time) {
  resumeWhere(time, true);
}

void Routines::resumeWhere(const Time& time, bool endOfFrame) {
  ++passes_;
  // Routines started during this pass ran up to their first wait already; they wait for the next pass.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.cancelled || e.running) continue;
    // The stop is final: the routine does not go on when its object is activated again.
    if (!ownerCanRun(e)) {
      stop(e.id);
      continue;
    }
    const RoutineWait& wait = e.handle.promise().wait;
    bool due = false;
    switch (wait.kind) {
      case RoutineWait::Kind::Nothing:
        due = !endOfFrame;
        break;
      case RoutineWait::Kind::GameTime:
        due = !endOfFrame && time.time() >= wait.until - kWaitTolerance;
        break;
      case RoutineWait::Kind::RealTime:
        due = !endOfFrame && time.realTimeSinceStartup() >= wait.until - kWaitTolerance;
        break;
      case RoutineWait::Kind::NextFrame:
        due = !endOfFrame && time.frameCount() > wait.frame;
        break;
      case RoutineWait::Kind::EndOfFrame:
        due = endOfFrame;
        break;
      case RoutineWait::Kind::Until:
        due = !endOfFrame && wait.predicate();
        break;
      case RoutineWait::Kind::Child:
        // The child was added after its parent, so if it ends on its turn in this pass, the parent
        // goes on in a later one.
        due = !endOfFrame && !isRunning(wait.child);
        break;
    }
    if (due) resume(e);
  }
  --passes_;
  removeFinished();
}

void Routines::removeFinished() {
  if (passes_ > 0) return;
  // A cancelled entry that is still running is kept, since the `resume` call on the stack uses it
  // after the routine returns.
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->cancelled && !e->running; });
}

}  // namespace engine
