#pragma once

#include <chrono>
#include <limits>
#include <map>
#include <string>

namespace engine {
class ImmediateGui;
class Overlay;
}  // namespace engine

namespace lib {

// A named scope timer: a measurement runs from construction to the end of the scope and is folded
// into the statistics kept per name, shown by ShowAll as a table.
class Profilator {
 public:
  // The statistics of one name, in seconds of real time and in frames.
  struct p {
    float least = std::numeric_limits<float>::infinity();
    float last = 0.0f;
    float total = 0.0f;
    float most = 0.0f;
    int count = 0;
    int frames = 0;
    int framesLast = 0;
    // The last run as the high-resolution stopwatch measured it.
    double lastSW = 0.0;
  };

  explicit Profilator(std::string name);
  ~Profilator();
  Profilator(const Profilator&) = delete;
  Profilator& operator=(const Profilator&) = delete;

  static std::map<std::string, p>& profiles();

  // Draws the table of every name in an immediate-mode pass, with a "Remove" button at the end of each
  // row that forgets its name once the whole table is drawn.
  static void ShowAll(engine::ImmediateGui& gui);
  // The same in a pass of its own over the whole screen.
  static void ShowAll(engine::Overlay& overlay);

 private:
  std::chrono::steady_clock::time_point stopwatch;
  std::string name;
  float start = 0.0f;
  long long startFrame = 0;
};

}  // namespace lib
