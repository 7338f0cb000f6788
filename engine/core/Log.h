#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The runtime log: to standard error, to a file in the data folder, and to test captures.
namespace engine::log {

enum class Level { Info, Warning, Error };

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(Level level, std::string_view text);

// Also append every line to this file from now on; an empty path stops writing to a file.
void setFile(const std::filesystem::path& path);
// Lines below this level are not printed to standard error (they still reach files and captures).
void setConsoleLevel(Level level);
// No line is printed to standard error while quiet (files and captures still get them): for tools
// that feed millions of bad inputs to code that rightly logs each one.
void setConsoleQuiet(bool quiet);

struct Line {
  Level level;
  std::string text;
};

// Collects every line written while it lives, so tests can assert the exact texts.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  bool contains(Level level, std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  friend void write(Level, std::string_view);
  std::vector<Line> lines_;
};

}  // namespace engine::log
