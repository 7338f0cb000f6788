/*
 * Sends each log line to standard error, an optional file and the registered captures. The
 * severity helpers all go through write, which holds one mutex over the shared sinks, so lines
 * from different threads do not interleave. Level and quiet settings filter the console alone.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine::log {

namespace {

struct Sinks {
  std::mutex mutex;
  std::ofstream file;
  Level consoleLevel = Level::Info;
  bool consoleQuiet = false;
  std::vector<Capture*> captures;
};

// Built on first use, so logging also works from the initialisers of other static objects.
Sinks& sinks() {
  static Sinks instance;
  return instance;
}

const char* levelName(Level level) {
  switch (level) {
    case Level::Info:
      return "info";
    case Level::Warning:
      return "warning";
    case Level::Error:
      return "error";
  }
  return "info";
}

}  // namespace

void write(Level level, std::string_view text) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  if (level >= s.consoleLevel && !s.consoleQuiet) {
    // The precision argument bounds the print, since a string_view need not end in a null
    // character.
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
  }
  if (s.file.is_open()) {
    s.file << '[' << levelName(level) << "] " << text << '\n';
    // Flushing after each line hands it to the system at once, so it is not left in the stream's
    // buffer if the program crashes.
    s.file.flush();
  }
  for (Capture* capture : s.captures) capture->lines_.push_back({level, std::string(text)});
}

void info(std::string_view text) {
  write(Level::Info, text);
}
void warning(std::string_view text) {
  write(Level::Warning, text);
}
void error(std::string_view text) {
  write(Level::Error, text);
}

void setFile(const std::filesystem::path& path) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.file.close();
  if (!path.empty()) s.file.open(path, std::ios::app);
}

void setConsoleLevel(Level level) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.consoleLevel = level;
}

void setConsoleQuiet(bool quiet) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.consoleQuiet = quiet;
}

Capture::Capture() {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(this);
}

Capture::~Capture() {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  // The list holds plain pointers, so a capture must leave it before its memory goes.
  std::erase(s.captures, this);
}

bool Capture::contains(std::string_view text) const {
  // Matches a whole line exactly, not a part of one.
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; });
}

bool Capture::contains(Level level, std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const Line& l) { return l.level == level && l.text == text; });
}

}  // namespace engine::log
