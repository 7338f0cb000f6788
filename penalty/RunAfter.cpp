/*
 * Keeps delayed tasks in one static table keyed by owner id, with a host object and timer behind
 * each. A task leaves the table when it runs, when its owner cancels, or when its host is
 * destroyed, and those paths may overlap, so removing an entry twice does no harm.
 */
#include "penalty/RunAfter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace penalty {

RunAfter::Table& RunAfter::Hash() {
  static Table table;
  return table;
}

void RunAfter::runAfter(const engine::Object& owner, Task task, float time) {
  engine::World& world = engine::World::current();
  engine::GameObject& host = world.createObject(kHostName);
  auto& runner = host.addComponent<RunAfter>();
  runner._owner = owner.id();
  runner._task = std::move(task);
  Hash()[owner.id()].emplace_back(runner);
  runner.invoke([&runner] { runner.run(); }, time);
}

// The task is moved into a local, so it can still be called after its runner has been handed over
// for destruction.
void RunAfter::run() {
  // Filed out first: the task may file new ones under the same owner, or cancel them all.
  Task task = std::move(_task);
  forget(_owner, *this);
  cancelInvoke();
  gameObject().world().destroy(gameObject());
  if (task) task();
}

void RunAfter::removeTasks(const engine::Object& owner) {
  const auto found = Hash().find(owner.id());
  if (found == Hash().end()) return;
  // The list is taken out of the table before any host is destroyed: onDestroy calls forget, which
  // would otherwise change the list during this loop.
  const std::vector<engine::Ref<RunAfter>> pending = std::move(found->second);
  Hash().erase(found);
  for (const engine::Ref<RunAfter>& ref : pending) {
    if (RunAfter* runner = ref.get()) {
      runner->cancelInvoke();
      runner->gameObject().world().destroy(runner->gameObject());
    }
  }
}

void RunAfter::removeTask(const engine::Object& owner, const RunAfter& task) {
  forget(owner.id(), task);
}

void RunAfter::forget(engine::ObjectId owner, const RunAfter& task) {
  const auto found = Hash().find(owner);
  if (found == Hash().end()) return;
  // Entries whose runner is already gone are swept out along with the one asked for.
  std::erase_if(found->second,
                [&task](const engine::Ref<RunAfter>& ref) { return ref.id() == task.id() || !ref; });
  if (found->second.empty()) Hash().erase(found);
}

std::size_t RunAfter::pendingCount(const engine::Object& owner) {
  const auto found = Hash().find(owner.id());
  return found == Hash().end() ? 0 : found->second.size();
}

std::size_t RunAfter::ownerCount() {
  return Hash().size();
}

void RunAfter::onDestroy() {
  // A host destroyed with its scene takes its task with it; its entry must not outlive it.
  forget(_owner, *this);
}

}  // namespace penalty
