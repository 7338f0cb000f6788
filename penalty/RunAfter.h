#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace penalty {

// Runs a task once after a delay of game time, filed under an owner so that all of the owner's pending
// tasks can be cancelled together. Each pending task is a RunAfter on a host object of its own, named
// "RunAfter", which goes away when the task has run or is cancelled.
class RunAfter final : public engine::Behaviour {
 public:
  using Task = std::function<void()>;
  static constexpr const char* kHostName = "RunAfter";

  // Runs `task` once, `time` seconds of game time from now (a paused game delays it).
  static void runAfter(const engine::Object& owner, Task task, float time);
  // Cancels every pending task of `owner`.
  static void removeTasks(const engine::Object& owner);
  // Drops one entry from `owner`'s list.
  static void removeTask(const engine::Object& owner, const RunAfter& task);
  // How many tasks of `owner` are pending, and how many owners have any.
  static std::size_t pendingCount(const engine::Object& owner);
  static std::size_t ownerCount();

  void onDestroy() override;

 private:
  struct IdOrder {
    bool operator()(engine::ObjectId a, engine::ObjectId b) const {
      return std::pair(a.index, a.generation) < std::pair(b.index, b.generation);
    }
  };
  using Table = std::map<engine::ObjectId, std::vector<engine::Ref<RunAfter>>, IdOrder>;
  // Owner -> its pending tasks. An owner whose last task has gone leaves the table, so the table never
  // grows with owners that are finished with it.
  static Table& Hash();
  static void forget(engine::ObjectId owner, const RunAfter& task);

  void run();

  engine::ObjectId _owner;
  Task _task;
};

}  // namespace penalty
