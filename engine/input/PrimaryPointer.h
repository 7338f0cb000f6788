#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class Input;

// The one pointer a single-finger control reads: the first touch when a finger is down (on desktop
// the left mouse button is one), else the left mouse button.
struct PrimaryPointer {
  bool pressed = false;   // went down this frame
  bool held = false;      // down, and not new this frame
  bool released = false;  // came up this frame
  Vector2 position;

  // Nothing pressed, held or released this frame.
  bool idle() const { return !pressed && !held && !released; }

  static PrimaryPointer read(const Input& input);
};

}  // namespace engine
