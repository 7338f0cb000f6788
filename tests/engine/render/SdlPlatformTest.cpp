/*
 * Drives the SDL platform layer with an offscreen window and checks both directions of its
 * traffic. Events put on SDL's queue come out of pumpEvents as pause and quit results or go on to
 * the test world's input, while requests left on the static Screen take hold when
 * applyScreenRequests runs. What the input or the widgets make of an event is read after a world
 * step, so those tests pump first and step next. Where the platform cannot be opened, the fixture
 * skips the test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenBuilder.h"
#include "tests/engine/render/OffscreenRender.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::SdlPlatform;

// The platform of an offscreen run, with the test world's input as the sink of its events.
class SdlPlatformTest : public ::testing::Test {
 protected:
  // A skip here also keeps the test body from running, so the tests use platform without a null
  // check.
  void SetUp() override {
    engine::SdlWindow::Config config;
    config.offscreen = true;
    config.width = 320;
    config.height = 200;
    config.multisamples = 0;
    platform = SdlPlatform::open(config, false, sink());
    if (!platform) GTEST_SKIP() << render_test::kNoContext;
  }
  // Runs after a skipped SetUp too, where platform is null and the reset does nothing. Screen is
  // static, so without its reset the size and requests of one test would carry over into the next.
  void TearDown() override {
    platform.reset();
    engine::Screen::reset();
  }
  engine::InputEventSink& sink() { return test.runtime().input().eventSink(); }
  // Queues a window event addressed to the platform's own window by its id. SDL copies the event
  // into its queue, so the local may go away, and the platform meets it at the next pumpEvents.
  void push(Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    event.window.windowID = SDL_GetWindowID(platform->window().handle());
    SDL_PushEvent(&event);
  }

  testing_support::TestWorld test;
  std::unique_ptr<SdlPlatform> platform;
};

TEST_F(SdlPlatformTest, OpeningSetsTheScreenSizeAndTellsTheInput) {
  EXPECT_EQ(engine::Screen::width(), 320);
  EXPECT_EQ(engine::Screen::height(), 200);
  test.step();
  EXPECT_EQ(test.runtime().input().windowSize(), engine::Vector2(320, 200));
}

TEST_F(SdlPlatformTest, MinimiseAndRestoreArePauseAndResume) {
  EXPECT_FALSE(platform->pumpEvents(sink()).paused.has_value()) << "nothing happened yet";
  push(SDL_WINDOWEVENT_MINIMIZED);
  // paused has three states: empty when the pump saw no change, true for a minimise and false for
  // the restore that ends one.
  const SdlPlatform::Events minimised = platform->pumpEvents(sink());
  ASSERT_TRUE(minimised.paused.has_value());
  EXPECT_TRUE(*minimised.paused);
  push(SDL_WINDOWEVENT_RESTORED);
  const SdlPlatform::Events restored = platform->pumpEvents(sink());
  ASSERT_TRUE(restored.paused.has_value());
  EXPECT_FALSE(*restored.paused);
  push(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(platform->pumpEvents(sink()).paused.has_value())
      << "a restore without a minimise is no resume";
}

TEST_F(SdlPlatformTest, AQuitEventEndsTheRun) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_TRUE(platform->pumpEvents(sink()).quit);
}

TEST_F(SdlPlatformTest, AResolutionRequestSizesTheWindowButFullScreenNeedsTheOption) {
  // The last argument asks for full screen as well; of the two wishes only the size is granted
  // below.
  engine::Screen::setResolution(400, 240, true);
  EXPECT_EQ(engine::Screen::width(), 320) << "the window is not that size yet: nothing may lay out for it";
  platform->applyScreenRequests();
  EXPECT_FALSE(platform->window().fullScreen()) << "full screen only with --fullscreen";
  EXPECT_EQ(platform->window().drawableWidth(), 400);
  EXPECT_EQ(platform->window().drawableHeight(), 240);
  EXPECT_EQ(engine::Screen::width(), 400);
  EXPECT_EQ(engine::Screen::height(), 240);
}

// The game's resolution is only its wish: a size the run chose (--window, --fullscreen), or one the user
// gave the window since, stays, and the screen reads the window's real size.
TEST_F(SdlPlatformTest, AResolutionRequestLeavesASizeTheRunOrTheUserChose) {
  // The old platform has to go first: assigning straight to the pointer would open the second one
  // while the first still exists.
  platform.reset();
  engine::SdlWindow::Config config;
  config.offscreen = true;
  config.width = 320;
  config.height = 200;
  config.multisamples = 0;
  platform = SdlPlatform::open(config, false, sink(), true);
  // An assertion and not a skip: the fixture has already opened a platform here, so a null now is
  // a failure.
  ASSERT_NE(platform, nullptr);
  engine::Screen::setResolution(400, 240, false);
  EXPECT_EQ(engine::Screen::width(), 320) << "not even for the frame before the window takes the request";
  platform->applyScreenRequests();
  EXPECT_EQ(platform->window().drawableWidth(), 320);
  EXPECT_EQ(engine::Screen::width(), 320);
  EXPECT_EQ(engine::Screen::height(), 200);

  platform.reset();
  platform = SdlPlatform::open(config, false, sink(), false);
  ASSERT_NE(platform, nullptr);
  // Stands for the user resizing the window. The window still measures 320 x 200, so it is the
  // event alone, pumped before the request is applied, that makes the platform keep the size.
  push(SDL_WINDOWEVENT_RESIZED);
  platform->pumpEvents(sink());
  engine::Screen::setResolution(400, 240, false);
  platform->applyScreenRequests();
  EXPECT_EQ(platform->window().drawableWidth(), 320) << "the user's size stays";
}

// The screen saver switch belongs to SDL and not to one window, so it is read back from SDL
// itself; the second half leaves it enabled again.
TEST_F(SdlPlatformTest, KeepingTheScreenAwakeTurnsTheScreenSaverOff) {
  engine::Screen::setNeverSleep(true);
  platform->applyScreenRequests();
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  engine::Screen::setNeverSleep(false);
  platform->applyScreenRequests();
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

// A click on a button, from SDL events through the pump, the input and the screen interface's pointer
// routing to the button's click list.
TEST_F(SdlPlatformTest, AClickPumpedFromSdlReachesAButton) {
  engine::GameObject& canvas = test.world().createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  // On the 320 x 200 screen the button spans x 250..310 and y 6..36 from the bottom; SDL counts y from
  // the top.
  engine::Button& button = engine::ScreenBuilder::button(
      canvas, "Sparks", engine::Placement::at({1, 0}, {1, 0}, {-10, 6}, {60, 30}), nullptr,
      engine::Color::white(), "SPARKS", {12});
  int clicks = 0;
  button.onClick.subscribe([&clicks] { ++clicks; });
  test.step();
  const Uint32 window = SDL_GetWindowID(platform->window().handle());
  // Press and release each get their own pump and step, so the interface sees them in separate
  // frames, as with a real click.
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = window;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    // x is 287, within 250..310; y is 186 from the top, which is 14 from the bottom and within
    // 6..36.
    event.button.x = 320 - 33;
    event.button.y = 200 - 14;
    SDL_PushEvent(&event);
    platform->pumpEvents(sink());
    test.step();
  }
  EXPECT_EQ(clicks, 1);
}

}  // namespace
