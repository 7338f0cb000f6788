#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

// The event trace of a run: one JSON object per line, so a run can be checked from outside.
namespace engine::trace {

// When the event happened, as the trace stamps every line.
struct Stamp {
  long long frame = 0;
  double gameTime = 0.0;
  double realTime = 0.0;
};

// Starts writing to this file (truncated); an empty path stops tracing.
bool open(const std::filesystem::path& path);
// Stops tracing; false when some line could not be written since open() (logged once, when it
// happened), so a run can say that its trace is incomplete.
bool close();
bool enabled();

// The clock that stamps each line; the world installs its own.
void setClock(std::function<Stamp()> clock);

// Writes {"frame":…, "t":…, "real":…, "event":name, …fields}.
void event(std::string_view name, const nlohmann::json& fields = nlohmann::json::object());

}  // namespace engine::trace
