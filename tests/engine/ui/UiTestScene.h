#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenBuilder.h"
#include "tests/support/KeyTap.h"
#include "tests/support/TestWorld.h"

namespace engine {

// Readable failure messages for the values these tests compare.
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}
inline void PrintTo(const Vector2& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ")";
}

}  // namespace engine

namespace ui_test {

// A font whose glyphs are boxes half as wide as they are high, so text sizes are easy to predict; it
// counts how often it rasterises.
class BoxFont : public engine::Font {
 public:
  int rasterized = 0;

  engine::Vector2 measure(std::string_view utf8, int pixelSize) override {
    return {float(utf8.size()) * float(pixelSize / 2), float(pixelSize)};
  }
  float lineHeight(int pixelSize) override { return float(pixelSize); }
  float ascent(int pixelSize) override { return float(pixelSize) * 0.8f; }
  std::shared_ptr<engine::Texture> rasterize(std::string_view utf8, int pixelSize) override {
    if (utf8.empty()) return nullptr;
    ++rasterized;
    const engine::Vector2 size = measure(utf8, pixelSize);
    return engine::Texture::create(int(size.x), int(size.y), engine::Color::white());
  }
};

// A headless runtime on a screen of a chosen size with one canvas, and helpers to add elements to it.
class UiTestScene : public ::testing::Test {
 protected:
  void SetUp() override { engine::Screen::setSize(800, 600); }
  void TearDown() override {
    engine::Screen::reset();
    engine::Font::install(engine::Font::Style::Regular, nullptr);
  }

  engine::GameObject& makeCanvas(std::string name = "Canvas", int sortOrder = 0) {
    engine::GameObject& object = test.create(std::move(name));
    object.addComponent<engine::Canvas>().setSortOrder(sortOrder);
    return object;
  }

  // An element with a rect transform placed by anchors (min = max: a point), pivot, position and size.
  engine::RectTransform& element(engine::GameObject& parent, std::string name, engine::Vector2 anchorMin,
                                 engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 position,
                                 engine::Vector2 size) {
    return engine::ScreenBuilder::element(parent, std::move(name),
                                          {anchorMin, anchorMax, pivot, position, size});
  }

  // A button with an image, centred at `center` (pixels on the 800 x 600 canvas) with this size.
  engine::Button& button(engine::GameObject& parent, std::string name, engine::Vector2 center,
                         engine::Vector2 size = {100, 40}) {
    engine::RectTransform& rect =
        element(parent, std::move(name), {0, 0}, {0, 0}, {0.5f, 0.5f}, center, size);
    rect.gameObject().addComponent<engine::Image>();
    return rect.gameObject().addComponent<engine::Button>();
  }

  void tap(engine::KeyCode key) { testing_support::tapKey(test, script, key); }

  testing_support::TestWorld test;
  engine::ScriptedInput script{test.runtime().input()};
};

}  // namespace ui_test
