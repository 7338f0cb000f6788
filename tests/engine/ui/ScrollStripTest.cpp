/*
 * Drives a strip of buttons wider than its window by arrow keys, direct calls, the mouse wheel and
 * a finger, and checks the offset it ends at and which buttons can be seen or pressed. SetUp ties
 * the parts together: the strip moves the content and is given the navigator whose focus it
 * follows. Button rects are read after a step, while the offset answers at once after scrollBy.
 */
#include "engine/ui/ScrollStrip.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "tests/engine/ui/UiTestScene.h"

namespace ui_test {
namespace {

// Fourteen buttons 100 wide in a strip that starts 50 in from the left of an 800-wide window: only
// about seven fit at once.
class ScrollStripTest : public UiTestScene {
 protected:
  static constexpr int kCount = 14;
  static constexpr float kWidth = 100.0f;
  static constexpr float kStart = 50.0f;
  // The strip's full width with its two ends, less the window's width.
  static constexpr float kFurthest = kCount * kWidth + 2 * kStart - 800.0f;

  void SetUp() override {
    UiTestScene::SetUp();
    engine::GameObject& canvas = makeCanvas();
    engine::RectTransform& window =
        element(canvas, "Window", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 120});
    content_ = &element(window.gameObject(), "Row", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {kStart, 0},
                        {kCount * kWidth, 100});
    // At offset 0 the centre of button i is at 100 + 100 * i on the screen: 50 for the start, then
    // 100 * (i + 0.5) within the content. It is 90 wide, so button 6 ends at 745 and button 7
    // already runs past 800.
    for (int i = 0; i < kCount; ++i) {
      buttons_.push_back(&button(content_->gameObject(), fmt::format("b{}", i), {kWidth * (i + 0.5f), 50},
                                 {kWidth - 10, 80}));
    }
    keys_ = &test.create("Keys").addComponent<engine::KeyboardNavigator>();
    keys_->preferred = {buttons_[0]};
    strip_ = &window.gameObject().addComponent<engine::ScrollStrip>();
    strip_->content = content_;
    strip_->navigator = keys_;
    // The margin of 150 matters at the ends: button 13 ends at 1445, so an offset of 645 would
    // show it, yet the tests expect the full 700.
    strip_->revealMargin = kStart + kWidth;
    test.step();
  }

  // True when the button stands wholly on the 800-wide screen.
  bool inView(int i) const {
    const engine::Rect r = buttons_[std::size_t(i)]->getComponent<engine::RectTransform>()->screenRect();
    return r.x >= 0.0f && r.x + r.width <= 800.0f;
  }

  engine::RectTransform* content_ = nullptr;
  std::vector<engine::Button*> buttons_;
  engine::KeyboardNavigator* keys_ = nullptr;
  engine::ScrollStrip* strip_ = nullptr;
};

TEST_F(ScrollStripTest, TheArrowKeysReachEveryControlBothWaysAsTheStripFollowsTheFocus) {
  for (int i = 1; i < kCount; ++i) {
    tap(engine::KeyCode::RightArrow);
    ASSERT_EQ(keys_->focused(), buttons_[std::size_t(i)]) << "step " << i;
    EXPECT_TRUE(inView(i)) << "step " << i;
  }
  EXPECT_FLOAT_EQ(strip_->offset(), kFurthest) << "the row stops at its end";
  for (int i = kCount - 2; i >= 0; --i) {
    tap(engine::KeyCode::LeftArrow);
    ASSERT_EQ(keys_->focused(), buttons_[std::size_t(i)]) << "back " << i;
    EXPECT_TRUE(inView(i)) << "back " << i;
  }
  EXPECT_FLOAT_EQ(strip_->offset(), 0.0f);
}

TEST_F(ScrollStripTest, ScrollingStopsAtBothEndsAndRevealBringsAControlIntoReach) {
  // Each move starts from where the last one ended. The furthest offset is 1400 + 100 - 800 = 700,
  // so 10000 stops there, -100 then gives 600, and the last move returns to 0.
  const std::vector<std::pair<float, float>> moves = {{-300.0f, 0.0f},
                                                      {250.0f, 250.0f},
                                                      {10000.0f, kFurthest},
                                                      {-100.0f, kFurthest - 100.0f},
                                                      {-10000.0f, 0.0f}};
  for (const auto& [by, expected] : moves) {
    strip_->scrollBy(by);
    EXPECT_FLOAT_EQ(strip_->offset(), expected) << "by " << by;
  }
  // At offset 0 button 10 spans 1055 to 1145, so the strip has to move at least 345. That also
  // leaves the wheel check below room to scroll back.
  strip_->reveal(*buttons_[10]->getComponent<engine::RectTransform>());
  test.step();
  EXPECT_TRUE(inView(10));

  script.moveMouse({400, 300});
  test.step();
  const float before = strip_->offset();
  script.scrollMouse({0, 1});
  test.step();
  EXPECT_LT(strip_->offset(), before) << "the wheel turned away from the player scrolls back to the start";
}

TEST_F(ScrollStripTest, ADragMovesTheRowWithTheFingerAndPressesNothingWhileATapStillPresses) {
  std::vector<int> pressed;
  for (int i = 0; i < kCount; ++i)
    buttons_[std::size_t(i)]->onClick.subscribe([&pressed, i] { pressed.push_back(i); });
  // Button 3 stands at x = 400; the finger takes it 240 pixels to the left and lets go over it.
  script.touchDown(1, {400, 300});
  test.step();
  for (float x = 360; x >= 160; x -= 40) {
    script.touchMove(1, {x, 300});
    test.step();
  }
  script.touchUp(1, {160, 300});
  test.step();
  EXPECT_NEAR(strip_->offset(), 240.0f, 0.5f);
  EXPECT_TRUE(pressed.empty()) << "a drag is no press";
  test.step();
  EXPECT_TRUE(buttons_[3]->isInteractable()) << "the controls answer again";

  // With the offset at 240, x = 400 on the screen is 640 along the unscrolled row. Button 5 spans
  // 555 to 645 there, so it takes the tap.
  script.touchDown(2, {400, 300});
  test.step();
  script.touchUp(2, {400, 300});
  test.step();
  EXPECT_EQ(pressed, std::vector<int>{5}) << "the tile now under the finger";
}

}  // namespace
}  // namespace ui_test
