#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/platform/sdl/SdlFont.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "tests/support/TestWorld.h"

namespace engine {

// Colours in failure messages as their channels.
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine

namespace render_test {

// A headless test world that draws: an offscreen GL context of a chosen size (SDL's offscreen driver on
// Mesa, no display needed) with a renderer in the world's runtime and the system fonts installed.
// Declare it as a member and call open() in SetUp, which skips the test loudly when no context can be
// had.
class OffscreenRender {
 public:
  ~OffscreenRender() {
    // The renderer's GL objects go before their context.
    if (test_) test_->runtime().setRenderer(nullptr);
    test_.reset();
    window_.reset();
    engine::Font::install(engine::Font::Style::Regular, nullptr);
    engine::Font::install(engine::Font::Style::Bold, nullptr);
    engine::Screen::reset();
    engine::RenderSettings::reset();
  }

  // Opens the context and the world; false when there is no context (the caller skips).
  bool open(int width, int height, bool gles = false) {
    engine::SdlWindow::Config config;
    config.offscreen = true;
    config.width = width;
    config.height = height;
    config.vsync = false;
    config.gles = gles;
    // One sample per pixel: pixels either belong to a surface or not, as the tests read them.
    config.multisamples = 0;
    window_ = engine::SdlWindow::open(config);
    if (!window_) return false;
    engine::Screen::setSize(window_->drawableWidth(), window_->drawableHeight());
    engine::SdlFont::installDefaults();
    test_ = std::make_unique<testing_support::TestWorld>();
    auto renderer = std::make_unique<engine::Renderer>(gles);
    if (!renderer->ready()) return false;
    renderer_ = renderer.get();
    test_->runtime().setRenderer(std::move(renderer));
    return true;
  }

  testing_support::TestWorld& test() { return *test_; }
  engine::World& world() { return test_->world(); }
  engine::Renderer& renderer() { return *renderer_; }

  // Runs frames and returns the picture of the last one.
  engine::Texture frame(int frames = 1) {
    test_->step(frames);
    return renderer_->readPixels();
  }

 private:
  std::unique_ptr<engine::SdlWindow> window_;
  std::unique_ptr<testing_support::TestWorld> test_;
  engine::Renderer* renderer_ = nullptr;
};

// The message a test skips with when the machine has no GL context to give.
inline constexpr const char* kNoContext =
    "NO OPENGL CONTEXT: SDL's offscreen driver could not open a GL 3.3 context here, so this rendering test "
    "did not run";

// The pixel under a screen point (pixels from the bottom-left).
inline engine::Color pixelAt(const engine::Texture& image, engine::Vector2 point) {
  return image.pixel(static_cast<int>(point.x), static_cast<int>(point.y));
}

}  // namespace render_test
