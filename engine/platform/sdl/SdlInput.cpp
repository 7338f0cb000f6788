/*
 * Turns SDL events into calls on an InputEventSink. handleEvent() picks the case, constant tables
 * translate SDL's codes, and positions are converted with the size of the window the event names.
 * Two things persist between events: the open gamepads, and the last usable window size, which
 * stands in when a window cannot be found. Codes without a table entry are dropped, so the sink
 * sees only values the engine has names for.
 */
#include "engine/platform/sdl/SdlInput.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"

namespace engine {

namespace {

// One row of a translation table: the SDL value and the engine value it becomes. Several SDL
// values may share an engine value, as both menu keys do.
template <class From, class To>
struct Mapping {
  From from;
  To to;
};

// clang-format off
constexpr Mapping<SDL_Keycode, KeyCode> kKeys[] = {
  {SDLK_KP_0, KeyCode::Keypad0}, {SDLK_KP_1, KeyCode::Keypad1}, {SDLK_KP_2, KeyCode::Keypad2},
  {SDLK_KP_3, KeyCode::Keypad3}, {SDLK_KP_4, KeyCode::Keypad4}, {SDLK_KP_5, KeyCode::Keypad5},
  {SDLK_KP_6, KeyCode::Keypad6}, {SDLK_KP_7, KeyCode::Keypad7}, {SDLK_KP_8, KeyCode::Keypad8},
  {SDLK_KP_9, KeyCode::Keypad9}, {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
  {SDLK_KP_DIVIDE, KeyCode::KeypadDivide}, {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
  {SDLK_KP_MINUS, KeyCode::KeypadMinus}, {SDLK_KP_PLUS, KeyCode::KeypadPlus},
  {SDLK_KP_ENTER, KeyCode::KeypadEnter},
  {SDLK_SPACE, KeyCode::Space}, {SDLK_RETURN, KeyCode::Return}, {SDLK_ESCAPE, KeyCode::Escape},
  // Android's back key.
  {SDLK_AC_BACK, KeyCode::Escape},
  {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_TAB, KeyCode::Tab}, {SDLK_DELETE, KeyCode::Delete},
  {SDLK_INSERT, KeyCode::Insert}, {SDLK_HOME, KeyCode::Home}, {SDLK_END, KeyCode::End},
  {SDLK_PAGEUP, KeyCode::PageUp}, {SDLK_PAGEDOWN, KeyCode::PageDown},
  {SDLK_UP, KeyCode::UpArrow}, {SDLK_DOWN, KeyCode::DownArrow}, {SDLK_LEFT, KeyCode::LeftArrow},
  {SDLK_RIGHT, KeyCode::RightArrow},
  {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_RSHIFT, KeyCode::RightShift},
  {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_RCTRL, KeyCode::RightControl},
  {SDLK_LALT, KeyCode::LeftAlt}, {SDLK_RALT, KeyCode::RightAlt},
  {SDLK_LGUI, KeyCode::LeftSuper}, {SDLK_RGUI, KeyCode::RightSuper}, {SDLK_CAPSLOCK, KeyCode::CapsLock},
  {SDLK_MINUS, KeyCode::Minus}, {SDLK_EQUALS, KeyCode::Equals}, {SDLK_LEFTBRACKET, KeyCode::LeftBracket},
  {SDLK_RIGHTBRACKET, KeyCode::RightBracket}, {SDLK_BACKSLASH, KeyCode::Backslash},
  {SDLK_SEMICOLON, KeyCode::Semicolon}, {SDLK_QUOTE, KeyCode::Quote}, {SDLK_BACKQUOTE, KeyCode::BackQuote},
  {SDLK_COMMA, KeyCode::Comma}, {SDLK_PERIOD, KeyCode::Period}, {SDLK_SLASH, KeyCode::Slash},
  {SDLK_F1, KeyCode::F1}, {SDLK_F2, KeyCode::F2}, {SDLK_F3, KeyCode::F3}, {SDLK_F4, KeyCode::F4},
  {SDLK_F5, KeyCode::F5}, {SDLK_F6, KeyCode::F6}, {SDLK_F7, KeyCode::F7}, {SDLK_F8, KeyCode::F8},
  {SDLK_F9, KeyCode::F9}, {SDLK_F10, KeyCode::F10}, {SDLK_F11, KeyCode::F11}, {SDLK_F12, KeyCode::F12},
  {SDLK_MENU, KeyCode::Menu}, {SDLK_APPLICATION, KeyCode::Menu}, {SDLK_PAUSE, KeyCode::Pause},
  {SDLK_PRINTSCREEN, KeyCode::Print},
};

// Buttons beyond these three have no row, so their presses and releases are both dropped in
// handleEvent().
constexpr Mapping<Uint8, MouseButton> kMouseButtons[] = {
  {SDL_BUTTON_LEFT, MouseButton::Left}, {SDL_BUTTON_RIGHT, MouseButton::Right},
  {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};

constexpr Mapping<Uint8, GamepadButton> kGamepadButtons[] = {
  {SDL_CONTROLLER_BUTTON_A, GamepadButton::A}, {SDL_CONTROLLER_BUTTON_B, GamepadButton::B},
  {SDL_CONTROLLER_BUTTON_X, GamepadButton::X}, {SDL_CONTROLLER_BUTTON_Y, GamepadButton::Y},
  {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Back}, {SDL_CONTROLLER_BUTTON_GUIDE, GamepadButton::Guide},
  {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
  {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStick},
  {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStick},
  {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
  {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
  {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp},
  {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
  {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
  {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
};

// Triggers go through the same scaling as sticks, but SDL reports them from 0 to 32767, so they
// arrive as 0 to 1.
constexpr Mapping<Uint8, GamepadAxis> kGamepadAxes[] = {
  {SDL_CONTROLLER_AXIS_LEFTX, GamepadAxis::LeftX}, {SDL_CONTROLLER_AXIS_LEFTY, GamepadAxis::LeftY},
  {SDL_CONTROLLER_AXIS_RIGHTX, GamepadAxis::RightX}, {SDL_CONTROLLER_AXIS_RIGHTY, GamepadAxis::RightY},
  {SDL_CONTROLLER_AXIS_TRIGGERLEFT, GamepadAxis::LeftTrigger},
  {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, GamepadAxis::RightTrigger},
};
// clang-format on

// The engine value for an SDL value, or none for a value the engine has no name for.
template <class From, class To, std::size_t N>
std::optional<To> lookUp(const Mapping<From, To> (&table)[N], From from) {
  for (const auto& entry : table) {
    if (entry.from == from) return entry.to;
  }
  return std::nullopt;
}

// Letters and digits are mapped by offset rather than by table: SDLK_c is two past SDLK_a and
// becomes KeyCode::A + 2. This needs KeyCode to keep A to Z and Alpha0 to Alpha9 consecutive and
// in order. Other keys are looked up in kKeys, and an unlisted one gives KeyCode::None.
KeyCode toKeyCode(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(int(KeyCode::A) + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<KeyCode>(int(KeyCode::Alpha0) + (sym - SDLK_0));
  return lookUp(kKeys, sym).value_or(KeyCode::None);
}

// SDL's sticks read down-positive; the engine's read up-positive, like the screen.
float toAxisValue(GamepadAxis axis, Sint16 value) {
  // Sint16 reaches -32768, which divided by 32767 falls just below -1; the clamp brings it back to
  // exactly -1.
  const float v = std::clamp(float(value) / 32767.0f, -1.0f, 1.0f);
  return axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY ? -v : v;
}

}  // namespace

// A failed start of the controller subsystem is only a warning: gamepads_ stays empty, and
// keyboard, mouse and touch events are still translated.
SdlInput::SdlInput() {
  gamepadSubsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!gamepadSubsystem_) {
    log::warning(std::string("Input: no gamepads (") + SDL_GetError() + ")");
    return;
  }
  for (int i = 0; i < SDL_NumJoysticks(); ++i) openGamepad(i);
}

// Pads are closed while their subsystem still runs, and the subsystem is quit only if the
// constructor started it, which keeps SDL's count of starts and quits balanced.
SdlInput::~SdlInput() {
  for (SDL_GameController* pad : gamepads_) SDL_GameControllerClose(pad);
  if (gamepadSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Takes a device index, which SDL may reassign as devices come and go, and so compares pads by
// their lasting instance id. The check matters because SDL also sends an added event for pads
// present at startup, which the constructor has already opened.
void SdlInput::openGamepad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (SDL_GameController* pad : gamepads_) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == instance) return;
  }
  if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) {
    gamepads_.push_back(pad);
    log::info(std::string("Input: gamepad \"") + SDL_GameControllerName(pad) + "\" connected");
  }
}

// Takes an instance id, unlike openGamepad(). An id that matches no open pad returns before the
// sink is told anything.
void SdlInput::closeGamepad(SDL_JoystickID instance, InputEventSink& sink) {
  const auto found = std::find_if(gamepads_.begin(), gamepads_.end(), [instance](SDL_GameController* pad) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == instance;
  });
  if (found == gamepads_.end()) return;
  SDL_GameControllerClose(*found);
  gamepads_.erase(found);
  // A pad pulled out mid-press would otherwise keep its stick deflected and its buttons held.
  for (int a = 0; a < kGamepadAxisCount; ++a) sink.gamepadAxis(static_cast<GamepadAxis>(a), 0.0f);
  for (int b = 0; b < kGamepadButtonCount; ++b) sink.gamepadButtonUp(static_cast<GamepadButton>(b));
}

// Returns the named window's current size and remembers it. An id of 0, an unknown window or a
// window with no extent in points yields the last remembered size instead, which is all zeros
// until one has been seen.
SdlInput::WindowSize SdlInput::windowSize(Uint32 windowId) {
  SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
  if (!window) return lastWindow_;
  WindowSize size;
  SDL_GetWindowSize(window, &size.pointsWidth, &size.pointsHeight);
  SDL_GetWindowSizeInPixels(window, &size.pixelsWidth, &size.pixelsHeight);
  if (size.pointsWidth > 0 && size.pointsHeight > 0) lastWindow_ = size;
  return lastWindow_;
}

// Scales points to pixels and flips y. With a window of 800 x 600 points and 1600 x 1200 pixels,
// the point (100, 50) becomes (200, 1199 - 100) = (200, 1099). The flip starts from height - 1, so
// y = 0 lands on the top pixel row. Before any size is known, the point is returned unchanged and
// unflipped.
Vector2 SdlInput::pointToPixels(Uint32 windowId, float x, float y) {
  const WindowSize size = windowSize(windowId);
  if (size.pointsWidth <= 0 || size.pointsHeight <= 0) return {x, y};
  const float scaleX = float(size.pixelsWidth) / float(size.pointsWidth);
  const float scaleY = float(size.pixelsHeight) / float(size.pointsHeight);
  return {x * scaleX, float(size.pixelsHeight - 1) - y * scaleY};
}

// Finger positions run from 0 to 1 across the window, with y downwards. At 1600 x 1200 pixels, the
// corner (1, 0) works out as (1600, 1200) and is clamped to (1599, 1199). The inner max keeps the
// upper bound from going below 0 when no size is known, since std::clamp requires low <= high.
Vector2 SdlInput::fingerToPixels(Uint32 windowId, float x, float y) {
  const WindowSize size = windowSize(windowId);
  const float width = float(size.pixelsWidth);
  const float height = float(size.pixelsHeight);
  // Normalised 1.0 is the far edge, one past the last pixel; keep positions on the screen.
  return {std::clamp(x * width, 0.0f, std::max(0.0f, width - 1.0f)),
          std::clamp((1.0f - y) * height, 0.0f, std::max(0.0f, height - 1.0f))};
}

void SdlInput::reportWindowSize(SDL_Window* window, InputEventSink& sink) {
  // Asking for the size also fills lastWindow_, so events that name no window can be converted
  // from then on.
  const WindowSize size = windowSize(SDL_GetWindowID(window));
  sink.windowResized(size.pixelsWidth, size.pixelsHeight);
}

void SdlInput::handleEvent(const SDL_Event& event, InputEventSink& sink) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const KeyCode key = toKeyCode(event.key.keysym.sym);
      // Keys the engine has no name for send neither a press nor a release.
      if (key == KeyCode::None) return;
      if (event.type == SDL_KEYDOWN) {
        sink.keyDown(key, event.key.repeat != 0);
      } else {
        sink.keyUp(key);
      }
      return;
    }
    case SDL_TEXTINPUT:
      sink.textInput(event.text.text);
      return;
    case SDL_MOUSEMOTION:
      // SDL also reports every finger as a mouse; the touch events carry them already.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      sink.mouseMove(pointToPixels(event.motion.windowID, float(event.motion.x), float(event.motion.y)));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto button = lookUp(kMouseButtons, event.button.button);
      // Both reasons to ignore a click are tested before the position is converted; past this line
      // button holds a value.
      if (event.button.which == SDL_TOUCH_MOUSEID || !button) return;
      const Vector2 at = pointToPixels(event.button.windowID, float(event.button.x), float(event.button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        sink.mouseButtonDown(*button, at);
      } else {
        sink.mouseButtonUp(*button, at);
      }
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      // With a flipped ("natural") scroll direction SDL reports the opposite sign, so both wheel
      // axes are negated to give the sink one convention.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      sink.mouseWheel(Vector2{event.wheel.preciseX, event.wheel.preciseY} * flip);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touches SDL makes up from the mouse: the input turns the mouse into a finger itself.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      const Vector2 at = fingerToPixels(event.tfinger.windowID, event.tfinger.x, event.tfinger.y);
      const std::int64_t finger = event.tfinger.fingerId;
      if (event.type == SDL_FINGERDOWN) {
        sink.fingerDown(finger, at);
      } else if (event.type == SDL_FINGERMOTION) {
        sink.fingerMove(finger, at);
      } else {
        sink.fingerUp(finger, at);
      }
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      if (const auto axis = lookUp(kGamepadAxes, event.caxis.axis)) {
        sink.gamepadAxis(*axis, toAxisValue(*axis, event.caxis.value));
      }
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto button = lookUp(kGamepadButtons, event.cbutton.button);
      if (!button) return;
      if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        sink.gamepadButtonDown(*button);
      } else {
        sink.gamepadButtonUp(*button);
      }
      return;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // In an added event, which is a device index; in the removed event below it is an instance
      // id. The two are not interchangeable.
      openGamepad(event.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      closeGamepad(event.cdevice.which, sink);
      return;
    case SDL_WINDOWEVENT:
      // SDL sends SIZE_CHANGED for every change of size, whether made by the program or from
      // outside, and RESIZED in addition for outside ones. Handling just this one reports each
      // change once.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        if (!SDL_GetWindowFromID(event.window.windowID)) {
          // No such window (an event made up by hand): its numbers are all there is to go by.
          lastWindow_ = {event.window.data1, event.window.data2, event.window.data1, event.window.data2};
        }
        // For a real window the size is asked for afresh, because the event carries points and the
        // sink wants pixels. For an unknown window this returns the numbers stored just above,
        // with points and pixels equal and thus a scale of 1.
        const WindowSize size = windowSize(event.window.windowID);
        sink.windowResized(size.pixelsWidth, size.pixelsHeight);
      }
      return;
    default:
      return;
  }
}

}  // namespace engine
