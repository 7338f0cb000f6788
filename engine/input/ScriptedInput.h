#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/input/GamepadAxis.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/KeyCode.h"
#include "engine/input/MouseButton.h"

namespace engine {

class Input;

// Drives the input from code, frame by frame: tests and autoplay press keys and buttons, move sticks
// and fingers and type text. Everything it does is queued like a device's events and takes effect at
// the next input poll, alongside whatever the real devices report.
//
//   ScriptedInput script;            // over Input::current()
//   script.touchDown(0, {100, 80});
//   test.step();                     // touch 0 is Began this frame
class ScriptedInput {
 public:
  explicit ScriptedInput(Input& input);
  // Over the runtime's input.
  ScriptedInput();

  void pressKey(KeyCode key);
  void releaseKey(KeyCode key);
  // Types UTF-8 text as the keyboard and input method would deliver it.
  void typeText(std::string_view utf8);

  void moveMouse(Vector2 position);
  void pressMouse(MouseButton button, Vector2 position);
  void releaseMouse(MouseButton button, Vector2 position);
  void scrollMouse(Vector2 delta);

  // Fingers by a number of the script's choosing; the touches get ids as a phone would give them.
  void touchDown(std::int64_t finger, Vector2 position);
  void touchMove(std::int64_t finger, Vector2 position);
  void touchUp(std::int64_t finger, Vector2 position);
  void touchCancel(std::int64_t finger);

  // Holds or lets go of a named button ("Fire1", "Fire2") as if one of its keys were held.
  void pressButton(std::string_view name);
  void releaseButton(std::string_view name);
  // Sets a named axis ("Horizontal", "Vertical") as a stick would, unsmoothed, until changed or cleared.
  void setAxis(std::string_view name, float value);
  void clearAxis(std::string_view name);

  void setGamepadAxis(GamepadAxis axis, float value);
  void pressGamepadButton(GamepadButton button);
  void releaseGamepadButton(GamepadButton button);

  // Reports a new window size in pixels.
  void resizeWindow(int width, int height);

 private:
  Input* input_;
};

}  // namespace engine
