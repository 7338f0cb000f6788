/*
 * Turns queued device events into input state that holds still for a whole frame. The device-side
 * methods queue an event, and `poll` applies the queue: it clears last frame's edges, replays
 * postponed events before new ones, settles the touches and then updates the named axes and
 * buttons. A control accepts one press or release per frame; an event that would add a second is
 * refused, and it waits for the next poll with everything behind it. The getters read what the
 * last poll left, combining keys, mouse, pad and scripted values for the named controls.
 */
#include "engine/input/Input.h"

#include <array>
#include <cassert>
#include <cmath>
#include <initializer_list>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {

namespace {

// Set by the constructor and cleared by the destructor. It does not own the object.
Input* currentInput = nullptr;

// A named axis: the keys and pad directions that push it each way, and the stick that drives it.
struct AxisBinding {
  std::string_view name;
  std::array<KeyCode, 2> positiveKeys;
  std::array<KeyCode, 2> negativeKeys;
  GamepadButton positivePad;
  GamepadButton negativePad;
  GamepadAxis stick;
};

// An entry's position here is also its index in `axes_`, and `axisIndex` returns it, so the two
// must keep the same size and order.
constexpr std::array<AxisBinding, 2> kAxes = {{
    {"Horizontal",
     {KeyCode::RightArrow, KeyCode::D},
     {KeyCode::LeftArrow, KeyCode::A},
     GamepadButton::DpadRight,
     GamepadButton::DpadLeft,
     GamepadAxis::LeftX},
    {"Vertical",
     {KeyCode::UpArrow, KeyCode::W},
     {KeyCode::DownArrow, KeyCode::S},
     GamepadButton::DpadUp,
     GamepadButton::DpadDown,
     GamepadAxis::LeftY},
}};

// A named button and everything that holds it.
struct ButtonBinding {
  std::string_view name;
  std::array<KeyCode, 2> keys;
  MouseButton mouse;
  GamepadButton pad;
};

// As with the axes, the position here is the index into `buttons_`.
constexpr std::array<ButtonBinding, 2> kButtons = {{
    {"Fire1", {KeyCode::LeftControl, KeyCode::RightControl}, MouseButton::Left, GamepadButton::A},
    {"Fire2", {KeyCode::LeftAlt, KeyCode::RightAlt}, MouseButton::Right, GamepadButton::B},
}};

int index(KeyCode key) {
  return static_cast<int>(key);
}
int index(MouseButton button) {
  return static_cast<int>(button);
}
int index(GamepadButton button) {
  return static_cast<int>(button);
}

bool validMouseButton(int button) {
  return button >= 0 && button < kMouseButtonCount;
}

// The value of larger magnitude; the first on a tie, so a resting source never hides a moving one.
float stronger(float a, float b) {
  return std::fabs(b) > std::fabs(a) ? b : a;
}

}  // namespace

// The state vectors are sized from the binding tables, so an index found by name is valid in both.
Input::Input() : axes_(kAxes.size()), buttons_(kButtons.size()) {
  assert(currentInput == nullptr && "only one input at a time");
  currentInput = this;
}

Input::~Input() {
  currentInput = nullptr;
}

// Requires a living `Input`; `exists` tells whether there is one.
Input& Input::current() {
  assert(currentInput && "no input exists");
  return *currentInput;
}

bool Input::exists() {
  return currentInput != nullptr;
}

void Input::fingerDown(std::int64_t finger, Vector2 position) {
  queue({.type = EventType::FingerDown, .finger = finger, .position = position});
}
void Input::fingerMove(std::int64_t finger, Vector2 position) {
  queue({.type = EventType::FingerMove, .finger = finger, .position = position});
}
void Input::fingerUp(std::int64_t finger, Vector2 position) {
  queue({.type = EventType::FingerUp, .finger = finger, .position = position});
}
// A cancel carries no position; `apply` fills in the finger's last known one.
void Input::fingerCancel(std::int64_t finger) {
  queue({.type = EventType::FingerCancel, .finger = finger});
}
void Input::mouseMove(Vector2 position) {
  queue({.type = EventType::MouseMove, .position = position});
}
void Input::mouseButtonDown(MouseButton button, Vector2 position) {
  queue({.type = EventType::MouseDown, .code = index(button), .position = position});
}
void Input::mouseButtonUp(MouseButton button, Vector2 position) {
  queue({.type = EventType::MouseUp, .code = index(button), .position = position});
}
// The scroll amount travels in the event's `position` field, as does the window size in
// `windowResized`.
void Input::mouseWheel(Vector2 delta) {
  queue({.type = EventType::MouseWheel, .position = delta});
}
void Input::keyDown(KeyCode key, bool repeat) {
  queue({.type = EventType::KeyDown, .code = index(key), .repeat = repeat});
}
void Input::keyUp(KeyCode key) {
  queue({.type = EventType::KeyUp, .code = index(key)});
}
void Input::textInput(std::string_view utf8) {
  // The event owns a copy of the text, because the caller's view need not last until the next
  // poll.
  queue({.type = EventType::Text, .text = std::string(utf8)});
}
void Input::gamepadAxis(GamepadAxis axis, float value) {
  queue({.type = EventType::PadAxis, .code = static_cast<int>(axis), .value = value});
}
void Input::gamepadButtonDown(GamepadButton button) {
  queue({.type = EventType::PadDown, .code = index(button)});
}
void Input::gamepadButtonUp(GamepadButton button) {
  queue({.type = EventType::PadUp, .code = index(button)});
}
void Input::windowResized(int width, int height) {
  queue({.type = EventType::WindowResized, .position = {float(width), float(height)}});
}

// Call once per frame. If a key goes down and up between two polls, the first poll applies the
// press, refuses the release because `keysDown_` is set, and postpones it; the second poll applies
// it. Even the shortest tap is therefore held for one frame.
void Input::poll(float deltaSeconds) {
  startFrame();
  // Postponed events are older than anything in `queue_`, so they go first. The explicit clear
  // gives the moved-from vector a known empty state.
  std::vector<QueuedEvent> events = std::move(deferred_);
  deferred_.clear();
  events.insert(events.end(), std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
  queue_.clear();
  for (std::size_t i = 0; i < events.size(); ++i) {
    // A refused event is replayed in full later, so `apply` must return false before it changes
    // anything. The first event of a poll is not refused, since `startFrame` has just cleared the
    // marks that cause refusal; each poll thus makes progress.
    if (!apply(events[i])) {
      // The rest waits as well, so events keep their order across the frame boundary.
      deferred_.assign(std::make_move_iterator(events.begin() + std::ptrdiff_t(i)),
                       std::make_move_iterator(events.end()));
      break;
    }
  }
  // Both steps need the final state of the frame, so they run after the last event has been
  // applied.
  finishTouches();
  updateNamedControls(deltaSeconds);
}

// Clears what lasts one frame only: edges, text, scroll and change marks. The held states carry
// over.
void Input::startFrame() {
  mouseDown_.reset();
  mouseUp_.reset();
  keysDown_.reset();
  keysUp_.reset();
  padDown_.reset();
  padUp_.reset();
  inputString_.clear();
  mouseScroll_ = Vector2::zero();
  // Fingers that ended stay listed for one frame so that their last phase can be read. They must
  // go before the loop below, which would turn them back into stationary ones.
  std::erase_if(fingers_, [](const Finger& f) {
    return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
  });
  for (Finger& f : fingers_) {
    // The baseline for this frame's movement, taken before any event moves the finger.
    f.lastFramePosition = f.touch.position;
    f.changedThisFrame = false;
    f.touch.phase = TouchPhase::Stationary;
  }
  for (Button& b : buttons_) b.scriptedChanged = false;
}

// Returns false if the event must wait for the next frame, and true if it is done with, which
// includes events ignored as invalid or as changing nothing.
bool Input::apply(const QueuedEvent& event) {
  switch (event.type) {
    case EventType::FingerDown:
      return beginFinger(event.finger, false, event.position);
    case EventType::FingerMove:
      moveFinger(event.finger, false, event.position);
      return true;
    case EventType::FingerUp:
      return endFinger(event.finger, false, event.position, TouchPhase::Ended);
    case EventType::FingerCancel: {
      // Without a matching finger the position does not matter, as `endFinger` then does nothing.
      const Finger* f = findFinger(event.finger, false);
      return endFinger(event.finger, false, f ? f->touch.position : Vector2{}, TouchPhase::Canceled);
    }
    case EventType::MouseMove:
      mousePresent_ = true;
      mousePosition_ = event.position;
      // Has an effect only while a mouse finger exists, that is, during a press that began as a
      // touch.
      moveFinger(0, true, event.position);
      return true;
    case EventType::MouseDown: {
      if (!validMouseButton(event.code)) return true;
      // A press or release of this button has already been applied this frame; a second one would
      // blur the edges the getters report.
      if (mouseDown_[event.code] || mouseUp_[event.code]) return false;
      mousePresent_ = true;
      mousePosition_ = event.position;
      if (mouseHeld_[event.code]) return true;
      mouseHeld_[event.code] = true;
      mouseDown_[event.code] = true;
      if (event.code == index(MouseButton::Left) && mouseActsAsTouch_) beginFinger(0, true, event.position);
      return true;
    }
    case EventType::MouseUp: {
      if (!validMouseButton(event.code)) return true;
      if (mouseDown_[event.code] || mouseUp_[event.code]) return false;
      mousePosition_ = event.position;
      if (!mouseHeld_[event.code]) return true;
      mouseHeld_[event.code] = false;
      mouseUp_[event.code] = true;
      // Does not test `mouseActsAsTouch_`, so a finger that began while it was set still ends if
      // it has been switched off since. Without a mouse finger this does nothing.
      if (event.code == index(MouseButton::Left)) endFinger(0, true, event.position, TouchPhase::Ended);
      return true;
    }
    case EventType::MouseWheel:
      // Adds up, since several wheel events may arrive within one frame.
      mouseScroll_ += event.position;
      return true;
    case EventType::KeyDown: {
      if (event.code <= 0 || event.code >= kKeyCodeCount) return true;
      // An auto-repeat never counts as a press, but it still reaches the text editing below.
      // Refusing here, before any character is added, keeps a postponed key from entering its
      // character twice.
      if (!event.repeat && !keysHeld_[event.code]) {
        if (keysDown_[event.code] || keysUp_[event.code]) return false;
        keysHeld_[event.code] = true;
        keysDown_[event.code] = true;
      }
      // Text fields edit with these, auto-repeat included.
      const auto key = static_cast<KeyCode>(event.code);
      if (key == KeyCode::Backspace) inputString_ += '\b';
      if (key == KeyCode::Return || key == KeyCode::KeypadEnter) inputString_ += '\n';
      return true;
    }
    case EventType::KeyUp:
      // Releasing a key that is not held changes nothing, so it is dropped rather than postponed.
      if (event.code <= 0 || event.code >= kKeyCodeCount || !keysHeld_[event.code]) return true;
      if (keysDown_[event.code] || keysUp_[event.code]) return false;
      keysHeld_[event.code] = false;
      keysUp_[event.code] = true;
      return true;
    case EventType::Text:
      inputString_ += event.text;
      return true;
    case EventType::PadAxis:
      // Only the latest value counts, so axis events never have to wait.
      if (event.code >= 0 && event.code < kGamepadAxisCount) padAxes_[event.code] = event.value;
      return true;
    case EventType::PadDown:
      if (event.code < 0 || event.code >= kGamepadButtonCount || padHeld_[event.code]) return true;
      if (padDown_[event.code] || padUp_[event.code]) return false;
      padHeld_[event.code] = true;
      padDown_[event.code] = true;
      return true;
    case EventType::PadUp:
      if (event.code < 0 || event.code >= kGamepadButtonCount || !padHeld_[event.code]) return true;
      if (padDown_[event.code] || padUp_[event.code]) return false;
      padHeld_[event.code] = false;
      padUp_[event.code] = true;
      return true;
    case EventType::WindowResized:
      windowSize_ = event.position;
      return true;
    case EventType::ScriptedButtonDown:
    case EventType::ScriptedButtonUp: {
      // The code is used as an index unchecked; whoever queues a scripted event must pass one that
      // came from a successful name lookup.
      Button& b = buttons_[std::size_t(event.code)];
      const bool down = event.type == EventType::ScriptedButtonDown;
      if (b.scripted == down) return true;
      if (b.scriptedChanged) return false;
      b.scripted = down;
      b.scriptedChanged = true;
      return true;
    }
    case EventType::ScriptedAxis:
      // Stays in force over later frames until it is replaced or cleared.
      axes_[std::size_t(event.code)].scripted = mathf::clamp(event.value, -1.0f, 1.0f);
      return true;
    case EventType::ScriptedAxisClear:
      axes_[std::size_t(event.code)].scripted.reset();
      return true;
  }
  return true;
}

// There is at most one mouse finger, so its id is not compared. The flag also keeps it apart from
// a platform finger that happens to have id 0. The pointer holds only until `fingers_` changes.
Input::Finger* Input::findFinger(std::int64_t platformId, bool fromMouse) {
  for (Finger& f : fingers_) {
    if (f.fromMouse == fromMouse && (fromMouse || f.platformId == platformId)) return &f;
  }
  return nullptr;
}

// Ids are reused from the bottom: with 0 and 2 taken, the next finger gets 1. A finger that ended
// this frame still occupies its id.
int Input::lowestFreeFingerId() const {
  for (int id = 0;; ++id) {
    bool taken = false;
    for (const Finger& f : fingers_) taken = taken || f.touch.fingerId == id;
    if (!taken) return id;
  }
}

bool Input::beginFinger(std::int64_t platformId, bool fromMouse, Vector2 position) {
  if (Finger* f = findFinger(platformId, fromMouse)) {
    // The finger began or ended this frame. If it ended, the next `startFrame` removes it and the
    // replayed event begins a new touch.
    if (f->changedThisFrame) return false;
    // A second "down" for a finger that is down already: the backend missed its release; treat as a move.
    f->touch.position = position;
    return true;
  }
  Finger f;
  f.platformId = platformId;
  f.fromMouse = fromMouse;
  f.lastFramePosition = position;
  // Makes a release in the same frame wait, so that the Began phase can be seen for one frame.
  f.changedThisFrame = true;
  f.touch.fingerId = lowestFreeFingerId();
  f.touch.position = position;
  f.touch.phase = TouchPhase::Began;
  fingers_.push_back(f);
  return true;
}

void Input::moveFinger(std::int64_t platformId, bool fromMouse, Vector2 position) {
  Finger* f = findFinger(platformId, fromMouse);
  // A finished touch keeps the position where it ended. Moves do not set `changedThisFrame`, so
  // any number of them merge into one frame and an end may follow.
  if (!f || f->touch.phase == TouchPhase::Ended || f->touch.phase == TouchPhase::Canceled) return;
  f->touch.position = position;
}

bool Input::endFinger(std::int64_t platformId, bool fromMouse, Vector2 position, TouchPhase phase) {
  Finger* f = findFinger(platformId, fromMouse);
  if (!f) return true;
  if (f->changedThisFrame) return false;
  f->touch.position = position;
  f->touch.phase = phase;
  f->changedThisFrame = true;
  return true;
}

// Rebuilds the public touch list from the fingers, in the same order.
void Input::finishTouches() {
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch& t = f.touch;
    // Movement is judged by the net change over the frame: a finger that returns to where it
    // started stays stationary. Began, Ended and Canceled are left as they are.
    if (t.phase == TouchPhase::Stationary && t.position != f.lastFramePosition) t.phase = TouchPhase::Moved;
    // A finger going from (10, 5) to (14, 5) reports (4, 0). A new touch reports zero even if it
    // moved after going down.
    t.deltaPosition = t.phase == TouchPhase::Began ? Vector2::zero() : t.position - f.lastFramePosition;
    touches_.push_back(t);
  }
}

// Gives -1, 0 or 1. Opposite directions held together cancel to 0, and two keys for the same
// direction count once.
float Input::digitalAxis(int axis) const {
  const AxisBinding& binding = kAxes[std::size_t(axis)];
  auto held = [this](const std::array<KeyCode, 2>& keys, GamepadButton pad) {
    return keysHeld_[index(keys[0])] || keysHeld_[index(keys[1])] || padHeld_[index(pad)];
  };
  return (held(binding.positiveKeys, binding.positivePad) ? 1.0f : 0.0f) -
         (held(binding.negativeKeys, binding.negativePad) ? 1.0f : 0.0f);
}

float Input::analogueAxis(int axis) const {
  const float raw = padAxes_[static_cast<int>(kAxes[std::size_t(axis)].stick)];
  const float magnitude = std::fabs(raw);
  if (magnitude <= kStickDeadZone) return 0.0f;
  // Rescales what lies beyond the dead zone, so the value rises from 0 at its edge instead of
  // jumping. With a dead zone of 0.2, a raw 0.6 gives (0.6 - 0.2) / 0.8 = 0.5.
  return mathf::sign(raw) * std::min(1.0f, (magnitude - kStickDeadZone) / (1.0f - kStickDeadZone));
}

void Input::updateNamedControls(float deltaSeconds) {
  for (std::size_t i = 0; i < axes_.size(); ++i) {
    Axis& axis = axes_[i];
    const float target = digitalAxis(int(i));
    // On a reversal the value restarts from zero: at 0.6 with a target of -1, it drops to 0 and
    // moves towards -1 from there, without first working off the old direction.
    if (target != 0.0f && axis.smoothed != 0.0f && mathf::sign(target) != mathf::sign(axis.smoothed)) {
      axis.smoothed = 0.0f;
    }
    // One rate applies while a direction is held, the other while the value falls back to rest.
    // Sticks are not smoothed here; `getAxis` adds them later.
    const float rate = target != 0.0f ? kAxisSensitivity : kAxisGravity;
    axis.smoothed = mathf::moveTowards(axis.smoothed, target, rate * deltaSeconds);
  }
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const ButtonBinding& binding = kButtons[i];
    Button& b = buttons_[i];
    // Must be saved before `held` is recomputed, as the down and up getters compare the two.
    // Passing from one bound key to another with no poll between them released gives no edge.
    b.wasHeld = b.held;
    b.held = b.scripted || keysHeld_[index(binding.keys[0])] || keysHeld_[index(binding.keys[1])] ||
             padHeld_[index(binding.pad)] || mouseHeld_[index(binding.mouse)];
  }
}

int Input::axisIndex(std::string_view name) const {
  for (std::size_t i = 0; i < kAxes.size(); ++i) {
    if (kAxes[i].name == name) return int(i);
  }
  // Each unknown name is logged once, however often it is asked for. `buttonIndex` shares the set,
  // so a name reported by either is not reported again by the other.
  if (reportedNames_.insert(std::string(name)).second)
    log::error("Input: no axis named \"" + std::string(name) + "\"");
  return -1;
}

int Input::buttonIndex(std::string_view name) const {
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    if (kButtons[i].name == name) return int(i);
  }
  if (reportedNames_.insert(std::string(name)).second) {
    log::error("Input: no button named \"" + std::string(name) + "\"");
  }
  return -1;
}

// The index is a position in this frame's list, not a `fingerId`. The next poll rebuilds the list,
// so do not keep the reference.
const Touch& Input::getTouch(int touchIndex) const {
  assert(touchIndex >= 0 && touchIndex < touchCount() && "touch index out of range");
  return touches_[std::size_t(touchIndex)];
}

// A number outside the known buttons reads as not pressed.
bool Input::getMouseButton(int button) const {
  return validMouseButton(button) && mouseHeld_[button];
}
bool Input::getMouseButtonDown(int button) const {
  return validMouseButton(button) && mouseDown_[button];
}
bool Input::getMouseButtonUp(int button) const {
  return validMouseButton(button) && mouseUp_[button];
}

// Unlike the mouse getters, this does not check the range; the key must be a valid `KeyCode`.
bool Input::getKey(KeyCode key) const {
  return keysHeld_[index(key)];
}
bool Input::getKeyDown(KeyCode key) const {
  return keysDown_[index(key)];
}
bool Input::getKeyUp(KeyCode key) const {
  return keysUp_[index(key)];
}
// Mouse and pad buttons count as keys here; scripted buttons do not.
bool Input::anyKey() const {
  return keysHeld_.any() || mouseHeld_.any() || padHeld_.any();
}
bool Input::anyKeyDown() const {
  return keysDown_.any() || mouseDown_.any() || padDown_.any();
}

float Input::getAxis(std::string_view name) const {
  const int i = axisIndex(name);
  if (i < 0) return 0.0f;
  const Axis& axis = axes_[std::size_t(i)];
  // The sources compete rather than add up: a smoothed 0.4 against a stick at -0.7 gives -0.7.
  return stronger(stronger(axis.smoothed, analogueAxis(i)), axis.scripted.value_or(0.0f));
}

float Input::getAxisRaw(std::string_view name) const {
  const int i = axisIndex(name);
  if (i < 0) return 0.0f;
  // Uses the unsmoothed keys, which jump straight to -1 or 1. On a tie the keys win: left held
  // with the stick fully right gives -1.
  return stronger(stronger(digitalAxis(i), analogueAxis(i)), axes_[std::size_t(i)].scripted.value_or(0.0f));
}

bool Input::getButton(std::string_view name) const {
  const int i = buttonIndex(name);
  return i >= 0 && buttons_[std::size_t(i)].held;
}

bool Input::getButtonDown(std::string_view name) const {
  const int i = buttonIndex(name);
  // True for the one frame in which the first of the bound sources is pressed; pressing another
  // while it is held gives no new edge.
  return i >= 0 && buttons_[std::size_t(i)].held && !buttons_[std::size_t(i)].wasHeld;
}

bool Input::getButtonUp(std::string_view name) const {
  const int i = buttonIndex(name);
  return i >= 0 && !buttons_[std::size_t(i)].held && buttons_[std::size_t(i)].wasHeld;
}

}  // namespace engine
