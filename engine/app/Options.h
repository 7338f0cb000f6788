#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

namespace engine {

// The command line of a run.
struct Options {
  std::string scene;  // a name or a build position; empty: the lowest built position
  bool headless = false;
  bool offscreen = false;
  bool fullscreen = false;
  bool autoplay = false;
  bool help = false;
  bool version = false;
  std::optional<long long> frames;
  std::optional<double> seconds;
  std::optional<unsigned long long> seed;
  std::string dataDir;
  std::string traceFile;
  std::string screenshotFile;
  int windowWidth = 0;
  int windowHeight = 0;
};

// A one-line description of what was wrong with the command line.
struct OptionsError {
  std::string message;
};

// Reads the options that follow the program name.
std::variant<Options, OptionsError> parseOptions(std::span<const std::string> arguments);

// The usage text for --help.
std::string usageText();
// The program's name and version for --version, one line.
std::string versionText();

}  // namespace engine
