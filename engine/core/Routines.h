#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
class Time;

// Runs the routines of a world: each is owned by a behaviour and stops when that behaviour's object is
// deactivated or destroyed.
class Routines {
 public:
  Routines() = default;
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;
  ~Routines();

  // Starts a routine: it runs at once up to its first wait.
  RoutineId start(const Behaviour& owner, Routine routine);
  // Starts a routine under the same owner as `parent`, for `co_await child()`.
  RoutineId startChild(Routine::Handle parent, Routine::Handle child);
  void stop(RoutineId id);
  void stopAll(const Behaviour& owner);
  bool isRunning(RoutineId id) const;
  std::size_t count() const;

  // Resumes the routines whose wait is over: in the frame's routine stage, and after rendering.
  void resumeDue(const Time& time);
  void resumeAtEndOfFrame(const Time& time);

 private:
  struct Entry {
    RoutineId id;
    ObjectId owner;
    Routine::Handle handle;
    bool cancelled = false;
    bool running = false;
  };

  RoutineId add(ObjectId owner, Routine::Handle handle);
  void resume(Entry& entry);
  void resumeWhere(const Time& time, bool endOfFrame);
  bool ownerCanRun(const Entry& entry) const;
  void removeFinished();

  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineId lastId_ = 0;
  int passes_ = 0;
};

}  // namespace engine
