/*
 * Writes JSON event lines to one file, whose stream, path, failure flag and clock sit in a single
 * function-local state. open() starts afresh and clears the flag, event() writes only while the
 * file is open, and close() reports the flag and resets it. The clock outlives both, so it may be
 * installed before or after open().
 */
#include "engine/core/Trace.h"

#include <fstream>

#include "engine/core/Log.h"

namespace engine::trace {

namespace {

struct State {
  std::ofstream file;
  std::filesystem::path path;
  bool failed = false;
  std::function<Stamp()> clock;
};

State& state() {
  static State instance;
  return instance;
}

}  // namespace

bool open(const std::filesystem::path& path) {
  State& s = state();
  s.file.close();
  s.path = path;
  s.failed = false;
  if (path.empty()) return true;
  s.file.open(path, std::ios::trunc);
  if (!s.file) {
    log::error("Cannot write the trace file " + path.string());
    return false;
  }
  return true;
}

bool close() {
  State& s = state();
  if (s.file.is_open()) {
    s.file.close();
    if (s.file.fail()) s.failed = true;
  }
  const bool complete = !s.failed;
  s.failed = false;
  return complete;
}

bool enabled() {
  return state().file.is_open();
}

void setClock(std::function<Stamp()> clock) {
  state().clock = std::move(clock);
}

void event(std::string_view name, const nlohmann::json& fields) {
  State& s = state();
  if (!s.file.is_open()) return;
  const Stamp stamp = s.clock ? s.clock() : Stamp{};
  nlohmann::json line = {
      {"frame", stamp.frame}, {"t", stamp.gameTime}, {"real", stamp.realTime}, {"event", name}};
  // A field named like a built-in key, such as "t", replaces it.
  for (const auto& [key, value] : fields.items()) line[key] = value;
  s.file << line.dump() << '\n';
  // Hands each line over before the next event, so an abrupt end keeps the earlier ones.
  s.file.flush();
  if (!s.file && !s.failed) {
    // A full disk fails every later line too; one report is enough.
    s.failed = true;
    log::error("Cannot write the trace file " + s.path.string() + "; the trace is incomplete");
  }
}

}  // namespace engine::trace
