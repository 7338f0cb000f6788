/*
 * Builds a slider and a toggle from plain interface elements, drives them with scripted touches
 * and checks their state, their drawn parts and the changes they report. Each fixture records
 * onValueChanged in a list, so a test can tell a change that was reported from one that was not. A
 * scripted touch takes effect at the next step, so the tests step after each one before they read.
 * A value set by code changes at once, while the rectangles follow with the next step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Slider;
using engine::Toggle;
using engine::Vector2;

// A slider across 200..600 x 280..320 of the screen: a background, a fill area inset by 10 on each side
// holding the fill, and a handle area with the handle.
class SliderTest : public ui_test::UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    GameObject& canvas = makeCanvas();
    RectTransform& root = element(canvas, "Slider", {0, 0}, {0, 0}, {0, 0}, {200, 280}, {400, 40});
    root.gameObject().addComponent<engine::Image>();
    // Stretched over the slider with 20 taken off its width: 400 - 20 = 380, centred, which gives
    // the track 210..590.
    RectTransform& fillArea =
        element(root.gameObject(), "Fill Area", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0});
    fill = &element(fillArea.gameObject(), "Fill", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    fill->gameObject().addComponent<engine::Image>();
    // The same inset as the fill area: the centre of the 20 wide handle travels 210..590, so its
    // edges stay within the slider's 200..600.
    RectTransform& handleArea =
        element(root.gameObject(), "Handle Area", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0});
    handle = &element(handleArea.gameObject(), "Handle", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
    handle->gameObject().addComponent<engine::Image>();
    slider = &root.gameObject().addComponent<Slider>();
    slider->setFillRect(fill);
    slider->setHandleRect(handle);
    slider->onValueChanged.subscribe([this](float v) { changes.push_back(v); });
    test.step();
  }

  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  Slider* slider = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueAlongTheTrack) {
  slider->setMinValue(0);
  slider->setMaxValue(10);
  script.touchDown(1, {305, 300});  // a quarter along the 210..590 track
  test.step();
  EXPECT_NEAR(slider->value(), 2.5f, 1e-4f);
  script.touchMove(1, {495, 350});  // off the slider vertically: dragging still follows x
  test.step();
  EXPECT_NEAR(slider->value(), 7.5f, 1e-4f);
  script.touchMove(1, {900, 300});  // past the end
  test.step();
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  script.touchUp(1, {900, 300});
  test.step();
  // One change for the press and one for each move. The release adds none, and neither did setting
  // the range, since the list has been recording since SetUp.
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_FLOAT_EQ(changes.back(), 10.0f);
}

TEST_F(SliderTest, TheFillAndHandleFollowTheValue) {
  slider->setValue(0.25f);
  test.step();
  // A quarter of the 380 wide track is 95, so the fill ends at 305; the handle is centred there
  // and starts at 295.
  EXPECT_EQ(fill->screenRect(), engine::Rect(210, 280, 95, 40));
  EXPECT_EQ(handle->screenRect(), engine::Rect(295, 280, 20, 40));
}

TEST_F(SliderTest, WholeNumbersRoundEveryValue) {
  slider->setMinValue(1);
  slider->setMaxValue(5);
  slider->setWholeNumbers(true);
  // Raising the minimum to 1 moves the value up from 0, which may be reported; the list is to hold
  // only what the touches cause.
  changes.clear();
  // 60 percent of the way from 1 to 5 is 1 + 4 * 0.6 = 3.4, which rounds to 3.
  script.touchDown(1, {210 + 380 * 0.6f, 300});  // 3.4
  test.step();
  EXPECT_EQ(slider->value(), 3.0f);
  script.touchMove(1, {210 + 380 * 0.65f, 300});  // 3.6
  test.step();
  EXPECT_EQ(slider->value(), 4.0f);
  script.touchMove(1, {210 + 380 * 0.7f, 300});  // 3.8: still 4, no change raised
  test.step();
  EXPECT_EQ(changes, (std::vector<float>{3.0f, 4.0f}));
  slider->setValue(7.0f);
  EXPECT_EQ(slider->value(), 5.0f) << "clamped to the range";
}

TEST_F(SliderTest, AReversedSliderGrowsFromTheOtherEnd) {
  slider->setDirection(Slider::Direction::RightToLeft);
  script.touchDown(1, {305, 300});
  test.step();
  // x 305 is a quarter from the left, so counted from the right end it is 0.75.
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  // The value changed during the last step; this one lets the fill's rectangle follow. It now
  // spans 305..590, which is 285 wide.
  test.step();
  EXPECT_EQ(fill->screenRect(), engine::Rect(305, 280, 285, 40));
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
  slider->setInteractable(false);
  // The middle of the track, so a slider that took the touch would go to 0.5 and not stay at 0.
  script.touchDown(1, {400, 300});
  test.step();
  EXPECT_EQ(slider->value(), 0.0f);
  EXPECT_TRUE(changes.empty());
}

// A 40 x 40 box centred on (400, 300) with a check mark inside it; the toggle shows or hides the
// mark through setGraphic.
class ToggleTest : public ui_test::UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    GameObject& canvas = makeCanvas();
    RectTransform& box = element(canvas, "Sound", {0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 300}, {40, 40});
    box.gameObject().addComponent<engine::Image>();
    RectTransform& mark =
        element(box.gameObject(), "Checkmark", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-8, -8});
    check = &mark.gameObject().addComponent<engine::Image>();
    toggle = &box.gameObject().addComponent<Toggle>();
    toggle->setGraphic(check);
    toggle->onValueChanged.subscribe([this](bool on) { changes.push_back(on); });
    test.step();
  }
  // A full click at the centre of the box, with press and release in separate frames.
  void tap() {
    script.touchDown(1, {400, 300});
    test.step();
    script.touchUp(1, {400, 300});
    test.step();
  }

  engine::Image* check = nullptr;
  Toggle* toggle = nullptr;
  std::vector<bool> changes;
};

TEST_F(ToggleTest, AClickFlipsItAndTheCheckMarkShowsWhileOn) {
  EXPECT_FALSE(check->shown());
  tap();
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->shown());
  tap();
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->shown());
  // One report for each click, carrying the new state.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, SettingTheSameStateRaisesNothingAndWithoutNotifyNeverDoes) {
  // The toggle is already off, so this is no change; the next call does change the state, but
  // without a report.
  toggle->setIsOn(false);
  toggle->setIsOnWithoutNotify(true);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(changes.empty());
  toggle->setInteractable(false);
  // The toggle is on at this point, so a click that got through would turn it off.
  tap();
  EXPECT_TRUE(toggle->isOn()) << "not interactable: a click changes nothing";
}

}  // namespace
