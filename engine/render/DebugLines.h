#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

// Lines drawn in the world for debugging by every camera: for one frame, or for a number of seconds of
// game time.
class DebugLines {
 public:
  // One line and how long it shows.
  struct Line {
    Vector3 from;
    Vector3 to;
    Color color;
    // Shown while the game time is at most this...
    double until = 0.0;
    // ...or in this frame, for lines of no duration.
    long long frame = 0;
    // Hidden behind nearer surfaces; false draws it over everything.
    bool depthTest = true;
  };

  // A line from `from` to `to`, shown this frame and for `duration` more seconds.
  static void drawLine(Vector3 from, Vector3 to, Color color = Color::white(), float duration = 0.0f,
                       bool depthTest = true);
  // A line from `origin` along `direction` (its length included).
  static void drawRay(Vector3 origin, Vector3 direction, Color color = Color::white(), float duration = 0.0f,
                      bool depthTest = true);
  // The lines to show at this game time and frame; the expired ones are forgotten.
  static std::vector<Line> visible(double time, long long frame);
  // Forgets every line.
  static void clear();
};

}  // namespace engine
