/*
 * Reduces a frame's input to one pointer, reading the first touch if there is one and the left
 * mouse button otherwise.
 */
#include "engine/input/PrimaryPointer.h"

#include "engine/input/Input.h"

namespace engine {

PrimaryPointer PrimaryPointer::read(const Input& input) {
  PrimaryPointer pointer;
  if (input.touchCount() > 0) {
    const Touch& touch = input.getTouch(0);
    pointer.position = touch.position;
    pointer.pressed = touch.phase == TouchPhase::Began;
    pointer.released = touch.phase == TouchPhase::Ended;
    // A Canceled touch matches none of the three phase tests, so the pointer reads as idle with no
    // release.
    pointer.held = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
    return pointer;
  }
  pointer.position = input.mousePosition();
  pointer.pressed = input.getMouseButtonDown(0);
  pointer.released = input.getMouseButtonUp(0);
  pointer.held = input.getMouseButton(0) && !pointer.pressed;
  return pointer;
}

}  // namespace engine
