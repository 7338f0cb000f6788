/*
 * Keeps this run's notifications in memory and, while a record file is set, appends each new one
 * to it as a JSON line. schedule() adds to the list first, then traces, logs and records.
 */
#include "engine/platform/Notifications.h"

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine {

namespace {

struct State {
  std::vector<Notification> scheduled;
  std::filesystem::path file;
};

State& state() {
  static State s;
  return s;
}

void record(const std::filesystem::path& file, const Notification& n) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // Wall-clock time, so the due time still means something after the process ends: scheduled at
  // 1000.0 with inSeconds 60, it is 1060.0.
  const double dueAt = std::chrono::duration<double>(now).count() + n.inSeconds;
  std::ofstream out(file, std::ios::app);
  out << nlohmann::json{{"title", n.title}, {"text", n.text}, {"due_unix_seconds", dueAt}}.dump() << '\n';
  if (!out) log::warning("notifications: cannot record in " + file.string());
}

}  // namespace

void Notifications::schedule(const Notification& n) {
  State& s = state();
  s.scheduled.push_back(n);
  trace::event("notification", {{"title", n.title}, {"text", n.text}, {"in_seconds", n.inSeconds}});
  log::info("notification scheduled in " + std::to_string(n.inSeconds) + " s: " + n.title + ": " + n.text);
  if (!s.file.empty()) record(s.file, n);
}

const std::vector<Notification>& Notifications::scheduled() {
  return state().scheduled;
}

void Notifications::setRecordFile(std::filesystem::path file) {
  state().file = std::move(file);
}

void Notifications::clear() {
  // Only the list is emptied; the record file keeps its lines and stays set.
  state().scheduled.clear();
}

}  // namespace engine
