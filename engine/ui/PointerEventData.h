#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// What a pointer event tells its handler. Positions are screen pixels from the bottom-left.
struct PointerEventData {
  // The touch's finger id; the mouse pointer hovering with no button held is -1.
  int pointerId = 0;
  Vector2 position;
  // How far the pointer moved since the last frame.
  Vector2 delta;
  // Where the pointer went down.
  Vector2 pressPosition;
  // True once the pointer has moved far enough from where it went down to be dragging.
  bool dragging = false;
};

}  // namespace engine
