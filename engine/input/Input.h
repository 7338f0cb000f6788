#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/GamepadAxis.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/InputEventSink.h"
#include "engine/input/KeyCode.h"
#include "engine/input/MouseButton.h"
#include "engine/input/Touch.h"

namespace engine {

// The input state of one frame: touches, mouse, keys, typed text, gamepad and the named axes and buttons.
// Backends deliver events through `eventSink()` at any time; `poll()` (stage 1 of the frame) turns the
// events since the last poll into this frame's state, so every read during a frame sees the same
// values. Edge states (key down and up, touch began and ended) last exactly one frame: a press and a
// release that arrive between the same two polls are spread over two frames, so neither is lost.
class Input final : private InputEventSink {
 public:
  // The keyboard part of "Horizontal" and "Vertical" moves toward its target at this many units per
  // second and falls back to zero as fast; reversing jumps through zero first.
  static constexpr float kAxisSensitivity = 3.0f;
  static constexpr float kAxisGravity = 3.0f;
  // Stick deflections below this read as zero; the rest is rescaled to cover 0..1.
  static constexpr float kStickDeadZone = 0.19f;

  Input();
  ~Input() override;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The input of this run: the one the runtime owns.
  static Input& current();
  static bool exists();

  // Where platform backends and scripted input deliver their events.
  InputEventSink& eventSink() { return *this; }

  // Stage 1 of the frame: applies the events since the last poll; `deltaSeconds` (unscaled real time)
  // drives the smoothing of the named axes.
  void poll(float deltaSeconds);

  // Touches this frame, in the order the fingers went down.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& getTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }
  // Whether the left mouse button also acts as a finger (on by default: desktop plays touch controls).
  bool mouseActsAsTouch() const { return mouseActsAsTouch_; }
  void setMouseActsAsTouch(bool on) { mouseActsAsTouch_ = on; }

  // The mouse pointer in pixels from the bottom-left.
  Vector2 mousePosition() const { return mousePosition_; }
  // True once any mouse event arrived: a pointer exists that can hover.
  bool mousePresent() const { return mousePresent_; }
  // The wheel movement this frame.
  Vector2 mouseScrollDelta() const { return mouseScroll_; }
  // Button 0 is left, 1 right, 2 middle: held, pressed this frame, released this frame.
  bool getMouseButton(int button) const;
  bool getMouseButtonDown(int button) const;
  bool getMouseButtonUp(int button) const;

  // Keys: held, pressed this frame, released this frame.
  bool getKey(KeyCode key) const;
  bool getKeyDown(KeyCode key) const;
  bool getKeyUp(KeyCode key) const;
  // Any key, mouse button or gamepad button held / pressed this frame.
  bool anyKey() const;
  bool anyKeyDown() const;
  // The characters typed this frame as UTF-8; Backspace adds '\b' and Return '\n', also on auto-repeat.
  const std::string& inputString() const { return inputString_; }

  // A named axis, -1..1: "Horizontal" (arrows, A/D, left stick, pad left and right) and "Vertical"
  // (arrows, W/S, left stick, pad up and down). The keyboard part is smoothed; an unknown name is
  // logged and reads zero.
  float getAxis(std::string_view name) const;
  // The same without smoothing: -1, 0 or 1 from the keys, the stick as it is.
  float getAxisRaw(std::string_view name) const;
  // A named button: "Fire1" (Ctrl, left mouse, pad A) and "Fire2" (Alt, right mouse, pad B): held,
  // pressed this frame, released this frame. An unknown name is logged and reads false.
  bool getButton(std::string_view name) const;
  bool getButtonDown(std::string_view name) const;
  bool getButtonUp(std::string_view name) const;

  // The gamepads act as one: the last value any of them reported.
  float getGamepadAxis(GamepadAxis axis) const { return padAxes_[static_cast<int>(axis)]; }
  bool getGamepadButton(GamepadButton button) const { return padHeld_[static_cast<int>(button)]; }
  bool getGamepadButtonDown(GamepadButton button) const { return padDown_[static_cast<int>(button)]; }
  bool getGamepadButtonUp(GamepadButton button) const { return padUp_[static_cast<int>(button)]; }

  // The drawable size of the window as its backend last reported it; (0, 0) before any report.
  Vector2 windowSize() const { return windowSize_; }

 private:
  friend class ScriptedInput;

  enum class EventType {
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,
    KeyDown,
    KeyUp,
    Text,
    PadAxis,
    PadDown,
    PadUp,
    WindowResized,
    ScriptedButtonDown,
    ScriptedButtonUp,
    ScriptedAxis,
    ScriptedAxisClear
  };
  struct QueuedEvent {
    EventType type;
    int code = 0;
    std::int64_t finger = 0;
    Vector2 position;
    float value = 0.0f;
    bool repeat = false;
    std::string text;
  };
  // A finger that is down, with the platform's id for it; the mouse finger has no platform id.
  struct Finger {
    std::int64_t platformId = 0;
    bool fromMouse = false;
    Vector2 lastFramePosition;
    bool changedThisFrame = false;
    Touch touch;
  };
  // A named axis and what drives it.
  struct Axis {
    float smoothed = 0.0f;
    std::optional<float> scripted;
  };
  // A named button's state.
  struct Button {
    bool held = false;
    bool wasHeld = false;
    bool scripted = false;
    bool scriptedChanged = false;
  };

  void fingerDown(std::int64_t finger, Vector2 position) override;
  void fingerMove(std::int64_t finger, Vector2 position) override;
  void fingerUp(std::int64_t finger, Vector2 position) override;
  void fingerCancel(std::int64_t finger) override;
  void mouseMove(Vector2 position) override;
  void mouseButtonDown(MouseButton button, Vector2 position) override;
  void mouseButtonUp(MouseButton button, Vector2 position) override;
  void mouseWheel(Vector2 delta) override;
  void keyDown(KeyCode key, bool repeat) override;
  void keyUp(KeyCode key) override;
  void textInput(std::string_view utf8) override;
  void gamepadAxis(GamepadAxis axis, float value) override;
  void gamepadButtonDown(GamepadButton button) override;
  void gamepadButtonUp(GamepadButton button) override;
  void windowResized(int width, int height) override;
  void queue(QueuedEvent event) { queue_.push_back(std::move(event)); }

  // Applies one event; false when it must wait for the next frame because its key, button or finger
  // already changed in this one.
  bool apply(const QueuedEvent& event);
  Finger* findFinger(std::int64_t platformId, bool fromMouse);
  bool beginFinger(std::int64_t platformId, bool fromMouse, Vector2 position);
  void moveFinger(std::int64_t platformId, bool fromMouse, Vector2 position);
  bool endFinger(std::int64_t platformId, bool fromMouse, Vector2 position, TouchPhase phase);
  int lowestFreeFingerId() const;
  void startFrame();
  void finishTouches();
  void updateNamedControls(float deltaSeconds);
  float digitalAxis(int axis) const;
  float analogueAxis(int axis) const;
  int axisIndex(std::string_view name) const;
  int buttonIndex(std::string_view name) const;

  std::vector<QueuedEvent> queue_;
  std::vector<QueuedEvent> deferred_;

  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  bool mouseActsAsTouch_ = true;

  Vector2 mousePosition_;
  bool mousePresent_ = false;
  Vector2 mouseScroll_;
  std::bitset<kMouseButtonCount> mouseHeld_;
  std::bitset<kMouseButtonCount> mouseDown_;
  std::bitset<kMouseButtonCount> mouseUp_;

  std::bitset<kKeyCodeCount> keysHeld_;
  std::bitset<kKeyCodeCount> keysDown_;
  std::bitset<kKeyCodeCount> keysUp_;
  std::string inputString_;

  float padAxes_[kGamepadAxisCount] = {};
  std::bitset<kGamepadButtonCount> padHeld_;
  std::bitset<kGamepadButtonCount> padDown_;
  std::bitset<kGamepadButtonCount> padUp_;

  std::vector<Axis> axes_;
  std::vector<Button> buttons_;
  // Unknown axis and button names already logged, so a wrong name in a per-frame read logs once.
  mutable std::set<std::string, std::less<>> reportedNames_;

  Vector2 windowSize_;
};

}  // namespace engine
