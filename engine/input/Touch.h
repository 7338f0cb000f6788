#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/TouchPhase.h"

namespace engine {

// One finger on the screen during one frame, positions in pixels from the bottom-left.
struct Touch {
  // Small and stable while the finger stays down: the lowest number no other finger holds, as phones
  // number them. On desktop the left mouse button is a finger too.
  int fingerId = 0;
  // Where the finger is this frame.
  Vector2 position;
  // How far it moved since the last frame; zero in the frame it began.
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
