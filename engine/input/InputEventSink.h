#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/input/GamepadAxis.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/KeyCode.h"
#include "engine/input/MouseButton.h"

namespace engine {

// Where a platform backend delivers raw input events, in engine terms: positions in pixels of the
// window's drawable area with the origin at the bottom-left. Events are queued as they arrive and take
// effect at the next input poll, so a backend may call these at any time between frames.
// Get the runtime's sink with `Input::eventSink()`.
class InputEventSink {
 public:
  virtual ~InputEventSink() = default;

  // A finger touched the screen; `finger` is the platform's id for it, unique while it stays down.
  virtual void fingerDown(std::int64_t finger, Vector2 position) = 0;
  // A finger that is down moved.
  virtual void fingerMove(std::int64_t finger, Vector2 position) = 0;
  // A finger left the screen.
  virtual void fingerUp(std::int64_t finger, Vector2 position) = 0;
  // The system took a finger away (a call came in, a system gesture claimed it): no release happens.
  virtual void fingerCancel(std::int64_t finger) = 0;

  // The mouse pointer moved to `position`.
  virtual void mouseMove(Vector2 position) = 0;
  // A mouse button went down at `position`.
  virtual void mouseButtonDown(MouseButton button, Vector2 position) = 0;
  // A mouse button came up at `position`.
  virtual void mouseButtonUp(MouseButton button, Vector2 position) = 0;
  // The wheel turned: y positive away from the user, x positive to the right.
  virtual void mouseWheel(Vector2 delta) = 0;

  // A key went down; `repeat` is true for the keyboard's auto-repeat while it is held.
  virtual void keyDown(KeyCode key, bool repeat) = 0;
  // A key came up.
  virtual void keyUp(KeyCode key) = 0;
  // Characters were typed, as UTF-8 (after the layout and any input method composed them).
  virtual void textInput(std::string_view utf8) = 0;

  // A gamepad axis moved to `value` (sticks -1..1, up and right positive; triggers 0..1).
  virtual void gamepadAxis(GamepadAxis axis, float value) = 0;
  // A gamepad button went down.
  virtual void gamepadButtonDown(GamepadButton button) = 0;
  // A gamepad button came up.
  virtual void gamepadButtonUp(GamepadButton button) = 0;

  // The drawable area of the window is now `width` x `height` pixels.
  virtual void windowResized(int width, int height) = 0;
};

}  // namespace engine
