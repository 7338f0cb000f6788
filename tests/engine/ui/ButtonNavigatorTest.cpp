#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ButtonNavigator.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::KeyCode;

// Three buttons in a row, one of them hidden, under a navigator; each click is written down.
class ButtonNavigatorTest : public ui_test::UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    engine::GameObject& canvas = makeCanvas();
    const char* names[] = {"Next", "Hidden", "Again", "Home"};
    float x = 150.0f;
    for (const char* name : names) {
      engine::Button& b = button(canvas, name, {x, 100.0f});
      b.onClick.subscribe([this, name] { clicks.emplace_back(name); });
      navigator.buttons.emplace_back(&b);
      x += 150.0f;
    }
    test.world().find("Hidden")->setActive(false);
    test.step();
  }
  std::string chosen() const {
    const engine::Button* b = navigator.chosen();
    return b ? b->gameObject().name() : "none";
  }
  void tap(const std::function<void(bool)>& press) {
    press(true);
    test.step();
    press(false);
    test.step();
  }

  engine::ButtonNavigator& navigator = test.create("Navigator").addComponent<engine::ButtonNavigator>();
  std::vector<std::string> clicks;
};

// The arrows and the pad move the choice over the buttons on the screen, stopping at the ends; Enter
// and the pad's A press the chosen one.
TEST_F(ButtonNavigatorTest, ArrowsAndPadMoveTheChoiceAndEnterOrAPressesIt) {
  const auto key = [this](KeyCode k) {
    return [this, k](bool down) { down ? script.pressKey(k) : script.releaseKey(k); };
  };
  const auto pad = [this](GamepadButton b) {
    return [this, b](bool down) { down ? script.pressGamepadButton(b) : script.releaseGamepadButton(b); };
  };
  EXPECT_EQ(chosen(), "Next");
  tap(key(KeyCode::RightArrow));
  EXPECT_EQ(chosen(), "Again") << "the hidden button is passed by";
  tap(pad(GamepadButton::DpadRight));
  EXPECT_EQ(chosen(), "Home");
  tap(key(KeyCode::DownArrow));
  EXPECT_EQ(chosen(), "Home") << "the choice stops at the last button";
  tap(key(KeyCode::Return));
  tap(key(KeyCode::LeftArrow));
  tap(pad(GamepadButton::A));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Home", "Again"}));

  // One push of the stick is one step, however long it is held.
  script.setGamepadAxis(GamepadAxis::LeftX, -1.0f);
  test.step(5);
  script.setGamepadAxis(GamepadAxis::LeftX, 0.0f);
  test.step();
  EXPECT_EQ(chosen(), "Next");
}

// Nothing is chosen, and no key presses anything, while no button is on the screen.
TEST_F(ButtonNavigatorTest, DoesNothingWhileTheButtonsAreHidden) {
  for (const char* name : {"Next", "Again", "Home"}) test.world().find(name)->setActive(false);
  test.step();
  EXPECT_EQ(chosen(), "none");
  script.pressKey(KeyCode::Return);
  test.step(2);
  EXPECT_TRUE(clicks.empty());
}

}  // namespace
