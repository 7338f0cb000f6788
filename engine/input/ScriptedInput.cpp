/*
 * Turns script calls into the same kind of queued events that device backends deliver, so nothing
 * takes effect until the next poll. Keys, text, mouse, fingers, gamepad and window size go through
 * the input's event sink. Named buttons and axes have no sink call, so those methods use friend
 * access to look up an index and queue a Scripted event directly. The object holds just a pointer
 * to the input, and its destruction releases nothing it pressed.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/input/Input.h"

namespace engine {

// Keeps the address of the input, which must therefore outlive this object.
ScriptedInput::ScriptedInput(Input& input) : input_(&input) {}

ScriptedInput::ScriptedInput() : ScriptedInput(Input::current()) {}

void ScriptedInput::pressKey(KeyCode key) {
  // False marks a fresh press rather than the keyboard's auto-repeat.
  input_->eventSink().keyDown(key, false);
}
void ScriptedInput::releaseKey(KeyCode key) {
  input_->eventSink().keyUp(key);
}
void ScriptedInput::typeText(std::string_view utf8) {
  input_->eventSink().textInput(utf8);
}

void ScriptedInput::moveMouse(Vector2 position) {
  input_->eventSink().mouseMove(position);
}
void ScriptedInput::pressMouse(MouseButton button, Vector2 position) {
  input_->eventSink().mouseButtonDown(button, position);
}
void ScriptedInput::releaseMouse(MouseButton button, Vector2 position) {
  input_->eventSink().mouseButtonUp(button, position);
}
void ScriptedInput::scrollMouse(Vector2 delta) {
  input_->eventSink().mouseWheel(delta);
}

void ScriptedInput::touchDown(std::int64_t finger, Vector2 position) {
  input_->eventSink().fingerDown(finger, position);
}
void ScriptedInput::touchMove(std::int64_t finger, Vector2 position) {
  input_->eventSink().fingerMove(finger, position);
}
void ScriptedInput::touchUp(std::int64_t finger, Vector2 position) {
  input_->eventSink().fingerUp(finger, position);
}
void ScriptedInput::touchCancel(std::int64_t finger) {
  input_->eventSink().fingerCancel(finger);
}

void ScriptedInput::pressButton(std::string_view name) {
  // The name is resolved now and the event carries its index; a negative index queues nothing.
  if (const int i = input_->buttonIndex(name); i >= 0) {
    input_->queue({.type = Input::EventType::ScriptedButtonDown, .code = i});
  }
}
void ScriptedInput::releaseButton(std::string_view name) {
  if (const int i = input_->buttonIndex(name); i >= 0) {
    input_->queue({.type = Input::EventType::ScriptedButtonUp, .code = i});
  }
}
void ScriptedInput::setAxis(std::string_view name, float value) {
  if (const int i = input_->axisIndex(name); i >= 0) {
    input_->queue({.type = Input::EventType::ScriptedAxis, .code = i, .value = value});
  }
}
void ScriptedInput::clearAxis(std::string_view name) {
  if (const int i = input_->axisIndex(name); i >= 0) {
    // Differs from setAxis(name, 0), which queues a scripted value of 0 that holds until changed
    // or cleared.
    input_->queue({.type = Input::EventType::ScriptedAxisClear, .code = i});
  }
}

void ScriptedInput::setGamepadAxis(GamepadAxis axis, float value) {
  input_->eventSink().gamepadAxis(axis, value);
}
void ScriptedInput::pressGamepadButton(GamepadButton button) {
  input_->eventSink().gamepadButtonDown(button);
}
void ScriptedInput::releaseGamepadButton(GamepadButton button) {
  input_->eventSink().gamepadButtonUp(button);
}

void ScriptedInput::resizeWindow(int width, int height) {
  input_->eventSink().windowResized(width, height);
}

}  // namespace engine
