/*
 * Tests how SDL events are translated into the engine's input events. Each test fills in SDL_Event
 * structures by hand, passes them to the translator and compares the lines that a recording sink
 * wrote, so the order of events is checked along with their values. Positions depend on a window
 * size: most tests take it from a resize event sent during setup, while the last one asks a real
 * hidden window. That size has to be known before the first position is converted.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/sdl/SdlInput.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::KeyCode;
using engine::MouseButton;
using engine::Vector2;

// The cast drops fractions, so a position just under 600 prints as 599.
std::string text(Vector2 v) {
  return fmt::format("({},{})", int(v.x), int(v.y));
}

// Writes every event it receives as one line.
class RecordingSink : public engine::InputEventSink {
 public:
  std::vector<std::string> lines;

  void fingerDown(std::int64_t f, Vector2 p) override { add(fmt::format("fingerDown {} {}", f, text(p))); }
  void fingerMove(std::int64_t f, Vector2 p) override { add(fmt::format("fingerMove {} {}", f, text(p))); }
  void fingerUp(std::int64_t f, Vector2 p) override { add(fmt::format("fingerUp {} {}", f, text(p))); }
  void fingerCancel(std::int64_t f) override { add(fmt::format("fingerCancel {}", f)); }
  void mouseMove(Vector2 p) override { add(fmt::format("mouseMove {}", text(p))); }
  void mouseButtonDown(MouseButton b, Vector2 p) override {
    add(fmt::format("mouseDown {} {}", int(b), text(p)));
  }
  void mouseButtonUp(MouseButton b, Vector2 p) override {
    add(fmt::format("mouseUp {} {}", int(b), text(p)));
  }
  void mouseWheel(Vector2 d) override { add(fmt::format("wheel {}", text(d))); }
  void keyDown(KeyCode k, bool repeat) override {
    add(fmt::format("keyDown {}{}", int(k), repeat ? " repeat" : ""));
  }
  void keyUp(KeyCode k) override { add(fmt::format("keyUp {}", int(k))); }
  void textInput(std::string_view utf8) override { add(fmt::format("text {}", utf8)); }
  void gamepadAxis(GamepadAxis a, float v) override {
    // Prints hundredths, cut to a whole number, so that a tiny rounding difference in the scaling
    // of an axis does not change the line.
    add(fmt::format("axis {} {}", int(a), int(v * 100.0f)));
  }
  void gamepadButtonDown(GamepadButton b) override { add(fmt::format("padDown {}", int(b))); }
  void gamepadButtonUp(GamepadButton b) override { add(fmt::format("padUp {}", int(b))); }
  void windowResized(int w, int h) override { add(fmt::format("window {}x{}", w, h)); }

 private:
  void add(std::string line) { lines.push_back(std::move(line)); }
};

// Feeds SDL events made by hand (no window exists, so the size comes from a resize event).
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Gives the translator an 800x600 window to convert with. The line this records is cleared, so
    // each test starts from an empty list.
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 800;
    resize.window.data2 = 600;
    sdl.handleEvent(resize, sink);
    sink.lines.clear();
  }
  void send(const SDL_Event& e) { sdl.handleEvent(e, sink); }

  engine::SdlInput sdl;
  RecordingSink sink;
};

TEST_F(SdlInputTest, MousePositionsAreFlippedToTheBottomLeft) {
  // With a height of 600 the flip is 599 - y: row 0 becomes 599, row 599 becomes 0 and row 300
  // becomes 299. The buttons are renumbered too, to 0 for left and 1 for right.
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 10;
  down.button.y = 0;
  send(down);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 799;
  motion.motion.y = 599;
  send(motion);
  SDL_Event up{};
  up.type = SDL_MOUSEBUTTONUP;
  up.button.button = SDL_BUTTON_RIGHT;
  up.button.x = 0;
  up.button.y = 300;
  send(up);
  EXPECT_EQ(sink.lines,
            (std::vector<std::string>{"mouseDown 0 (10,599)", "mouseMove (799,0)", "mouseUp 1 (0,299)"}));
}

TEST_F(SdlInputTest, FingersArriveInPixelsAndMouseCopiesOfThemAreDropped) {
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 42;
  // SDL gives finger positions as fractions of the window, measured from the top left. 0.5 of 800
  // is 400; 0.25 of 600 is 150 from the top, which leaves 450 from the bottom. The release at the
  // very top prints as 599, still inside the window.
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  send(finger);
  finger.type = SDL_FINGERUP;
  finger.tfinger.y = 0.0f;
  send(finger);
  SDL_Event copy{};
  copy.type = SDL_MOUSEBUTTONDOWN;
  // SDL marks the mouse events it makes out of touches with this id. Passing them on would report
  // the same finger a second time as a mouse press.
  copy.button.which = SDL_TOUCH_MOUSEID;
  copy.button.button = SDL_BUTTON_LEFT;
  send(copy);
  EXPECT_EQ(sink.lines, (std::vector<std::string>{"fingerDown 42 (400,450)", "fingerUp 42 (400,599)"}));
}

TEST_F(SdlInputTest, KeysByMeaningWithRepeatAndText) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_w;
  send(key);
  key.key.repeat = 1;
  send(key);
  key.type = SDL_KEYUP;
  // The same structure is reused for each event, so the repeat flag has to be cleared by hand or
  // it would carry over to the later ones.
  key.key.repeat = 0;
  key.key.keysym.sym = SDLK_LEFT;
  send(key);
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_7;
  send(key);
  key.key.keysym.sym = SDLK_VOLUMEUP;
  send(key);
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // The text field is a fixed-size array inside the event, so the string is copied in with a bound
  // and a terminator. Its two UTF-8 bytes must come out unchanged.
  std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", "\xC3\xB1");
  send(typed);
  EXPECT_EQ(sink.lines,
            (std::vector<std::string>{fmt::format("keyDown {}", int(KeyCode::W)),
                                      fmt::format("keyDown {} repeat", int(KeyCode::W)),
                                      fmt::format("keyUp {}", int(KeyCode::LeftArrow)),
                                      fmt::format("keyDown {}", int(KeyCode::Alpha7)), "text \xC3\xB1"}))
      << "a key with no engine code is dropped";
}

TEST_F(SdlInputTest, GamepadSticksReadUpPositiveAndButtonsMap) {
  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // SDL reports a stick pushed up as negative, so the lowest value has to come out as +1, printed
  // as 100. The X axis keeps its sign: 16384 is half of the range and prints as 50.
  axis.caxis.value = -32768;
  send(axis);
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  axis.caxis.value = 16384;
  send(axis);
  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  button.cbutton.button = SDL_CONTROLLER_BUTTON_B;
  send(button);
  EXPECT_EQ(sink.lines, (std::vector<std::string>{fmt::format("axis {} 100", int(GamepadAxis::LeftY)),
                                                  fmt::format("axis {} 50", int(GamepadAxis::LeftX)),
                                                  fmt::format("padDown {}", int(GamepadButton::B))}));
}

TEST_F(SdlInputTest, AResizeReportsTheNewSize) {
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 1280;
  resize.window.data2 = 720;
  send(resize);
  // The position shows that the new size is also used for converting: row 0 of 720 becomes 719,
  // where the size from setup would give 599.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.y = 0;
  send(motion);
  EXPECT_EQ(sink.lines, (std::vector<std::string>{"window 1280x720", "mouseMove (0,719)"}));
}

}  // namespace

// With a real window (SDL's offscreen driver: no display needed) sizes come from the window itself.
class SdlInputWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hint has to be set before the video subsystem starts, since that is when SDL picks its
    // driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      GTEST_SKIP() << "SKIPPED LOUDLY: no SDL video (" << SDL_GetError() << ")";
    }
    window = SDL_CreateWindow("input", 0, 0, 320, 200, SDL_WINDOW_HIDDEN);
    if (!window) GTEST_SKIP() << "SKIPPED LOUDLY: no SDL window (" << SDL_GetError() << ")";
  }
  // GoogleTest calls this after a skipped setup as well, and the window is then still null.
  void TearDown() override {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window = nullptr;
};

TEST_F(SdlInputWindowTest, EventsOfAWindowAreConvertedWithItsSize) {
  engine::SdlInput sdl;
  RecordingSink sink;
  sdl.reportWindowSize(window, sink);
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  // The window id ties the event to the real window, whose height of 200 turns row 0 into 199. For
  // the finger below, 0.25 of 320 is 80 and half of 200 is 100.
  down.button.windowID = SDL_GetWindowID(window);
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 0;
  down.button.y = 0;
  sdl.handleEvent(down, sink);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.windowID = SDL_GetWindowID(window);
  finger.tfinger.fingerId = 9;
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.5f;
  sdl.handleEvent(finger, sink);
  EXPECT_EQ(sink.lines,
            (std::vector<std::string>{"window 320x200", "mouseDown 0 (0,199)", "fingerDown 9 (80,100)"}));
}
