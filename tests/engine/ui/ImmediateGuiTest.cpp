/*
 * Drives immediate-mode controls with scripted mouse and keyboard input and checks the values they
 * hand back. Each test gives a probe component a draw function, scripts some input and steps
 * frames so that the function runs against it. The controls' results go into local variables
 * captured by reference, and most are passed in again on the next frame, so those variables must
 * outlive the steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/ui/ImmediateGui.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/GuiProbe.h"

namespace {

using engine::ImmediateGui;
using engine::KeyCode;
using engine::MouseButton;
using engine::Rect;
using engine::Vector2;

class ImmediateGuiTest : public ui_test::UiTestScene {
 protected:
  // Creates the probe on first use and then returns the same one, so assigning its draw function
  // again replaces the earlier drawing instead of adding a second one.
  testing_support::GuiProbe& probe() {
    if (!probe_) probe_ = &test.create("Gui").addComponent<testing_support::GuiProbe>();
    return *probe_;
  }
  // Leaves the button held down after its one frame. Steps or mouse moves that follow count as a
  // hold or a drag until release is called.
  void press(Vector2 at) {
    script.moveMouse(at);
    script.pressMouse(MouseButton::Left, at);
    test.step();
  }
  void release(Vector2 at) {
    script.moveMouse(at);
    script.releaseMouse(MouseButton::Left, at);
    test.step();
  }

 private:
  // Not owned here: it points at a component added to an object in the test scene.
  testing_support::GuiProbe* probe_ = nullptr;
};

TEST_F(ImmediateGuiTest, AButtonReportsOneClickForAPressLetGoOverIt) {
  const Rect place(100, 100, 80, 30);
  int clicks = 0;
  // Clicks are added up over the frames, so a button that reports the same click twice fails just
  // like one that misses it.
  probe().draw = [&](ImmediateGui& gui) { clicks += gui.button(place, "Go", gui.skin().button) ? 1 : 0; };
  struct Case {
    const char* what;
    Vector2 down;
    Vector2 up;
    int clicks;
  };
  const std::vector<Case> cases = {
      {"pressed and let go inside", {120, 110}, {150, 120}, 1},
      {"pressed inside, let go outside", {120, 110}, {300, 300}, 0},
      {"pressed outside, let go inside", {300, 300}, {120, 110}, 0},
  };
  for (const Case& c : cases) {
    clicks = 0;
    press(c.down);
    // The extra frames while held, and after letting go, would expose a click reported early or
    // repeated.
    test.step(2);
    release(c.up);
    test.step(3);
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
}

TEST_F(ImmediateGuiTest, ASliderFollowsADragAndStaysBetweenItsEnds) {
  // A 212-pixel track with a 12-pixel thumb: 200 pixels of travel from x = 106 to 306.
  const Rect track(100, 100, 212, 12);
  float value = 2.0f;
  float left = 0.0f;
  float right = 10.0f;
  probe().draw = [&](ImmediateGui& gui) { value = gui.horizontalSlider(track, value, left, right); };
  test.step();
  EXPECT_FLOAT_EQ(value, 2.0f) << "untouched";
  // 100 of the 200 pixels of travel, so half of the range 0 to 10.
  press({206, 106});
  EXPECT_NEAR(value, 5.0f, 1e-4f);
  script.moveMouse({1000, 106});
  test.step();
  EXPECT_FLOAT_EQ(value, 10.0f) << "dragged past the right end";
  // The pointer is far off the track in both directions, but the button is still held, so the drag
  // goes on and stops at the end value.
  script.moveMouse({-50, 500});
  test.step();
  EXPECT_FLOAT_EQ(value, 0.0f) << "dragged past the left end, off the track";
  release({-50, 500});
  // With the button held this position would give 7.5.
  script.moveMouse({256, 106});
  test.step();
  EXPECT_FLOAT_EQ(value, 0.0f) << "moving without a press changes nothing";

  // Ends given high to low, and a value handed in out of range.
  left = 10.0f;
  // With the ends swapped, 42 is brought back to 10 without any press. The press at 256 is 150 /
  // 200 = 0.75 of the way from 10 to 0, which is 2.5.
  right = 0.0f;
  value = 42.0f;
  test.step();
  EXPECT_FLOAT_EQ(value, 10.0f);
  press({256, 106});
  EXPECT_NEAR(value, 2.5f, 1e-4f);
  release({256, 106});
}

TEST_F(ImmediateGuiTest, AVerticalGroupStacksItsControlsDownwardAndARowSharesItsSpareWidth) {
  engine::GuiStyle style;
  style.fontSize = 10;
  // The padding adds 4 to the width and 6 to the height, so 40 x 10 content becomes a 44 x 16
  // control.
  style.padding = {2, 2, 3, 3};
  style.margin = engine::GuiStyle::Edges::all(1);
  engine::GuiStyle narrow = style;
  narrow.stretchWidth = false;
  std::vector<Rect> rects;
  probe().draw = [&](ImmediateGui& gui) {
    // Keeps only the latest pass. Without it the two frames would leave more than the five
    // rectangles expected.
    rects.clear();
    ImmediateGui::Area area(gui, {50, 100, 300, 400});
    rects.push_back(gui.layoutRect(Vector2{40, 10}, style));
    gui.space(5);
    {
      // The indent lasts until the end of this block, so the next control starts at x = 51 again.
      ImmediateGui::Indent indent(gui, 20);
      rects.push_back(gui.layoutRect(Vector2{40, 10}, narrow));
    }
    // The 0 leaves the width to the style, which stretches, and only the height is fixed.
    rects.push_back(gui.layoutRect(Vector2{40, 10}, style, {0, 30}));
    ImmediateGui::Horizontal row(gui);
    rects.push_back(gui.layoutRect(Vector2{40, 10}, style, {100}));
    gui.flexibleSpace();
    rects.push_back(gui.layoutRect(Vector2{40, 10}, style));
  };
  test.step(2);
  ASSERT_EQ(rects.size(), 5u);
  // The area's top is at y = 500; each control is 10 + 6 high with a margin of 1 all round.
  EXPECT_EQ(rects[0], Rect(51, 500 - 1 - 16, 298, 16)) << "stretched across the area";
  EXPECT_EQ(rects[1], Rect(71, 500 - 18 - 5 - 1 - 16, 44, 16)) << "indented, its own width";
  EXPECT_EQ(rects[2], Rect(51, 500 - 41 - 1 - 30, 298, 30)) << "a fixed height";
  // The controls above use 18 + 5 + 18 + 32 = 73 pixels, margins and space included.
  const float rowTop = 500 - 73;
  EXPECT_EQ(rects[3], Rect(51, rowTop - 1 - 16, 100, 16)) << "the row starts at the left";
  EXPECT_EQ(rects[4], Rect(350 - 1 - 44, rowTop - 1 - 16, 44, 16)) << "pushed to the right end";
}

TEST_F(ImmediateGuiTest, ATextFieldTakesTheKeysFromAPressOnItUntilReturn) {
  std::string text = "ab";
  const Rect field(100, 100, 200, 24);
  // The edited text is stored and passed back in the next frame, so typing builds on it.
  probe().draw = [&](ImmediateGui& gui) { text = gui.textField(field, text, gui.skin().textField); };
  script.typeText("x");
  test.step();
  EXPECT_EQ(text, "ab") << "keys before the field has them";
  press({150, 110});
  release({150, 110});
  script.typeText("c");
  test.step();
  EXPECT_EQ(text, "abc") << "typed at the end";
  script.pressKey(KeyCode::LeftArrow);
  test.step();
  script.releaseKey(KeyCode::LeftArrow);
  // The caret stands between b and c. The first backspace removes both bytes of the accented
  // letter, the second removes the b, and d goes in before the c.
  script.typeText("\u00e9\b\bd");
  test.step();
  EXPECT_EQ(text, "adc") << "a two-byte letter and the b rubbed out, d typed before the c";
  script.pressKey(KeyCode::Home);
  script.typeText("0");
  test.step();
  EXPECT_EQ(text, "0adc");
  script.typeText("\n");
  test.step();
  // A separate frame, so that the z arrives after Return has been handled.
  script.typeText("z");
  test.step();
  EXPECT_EQ(text, "0adc") << "Return let go of the keys";

  // A number field keeps its last number while the text is not one.
  int number = 7;
  probe().draw = [&](ImmediateGui& gui) {
    ImmediateGui::Area area(gui, field);
    number = gui.intField(number);
  };
  press({150, 110});
  release({150, 110});
  // The 3 goes after the 7 and gives 73. Then "73x" is not a number, so 73 stays, and two
  // backspaces leave "7".
  script.typeText("3");
  test.step();
  EXPECT_EQ(number, 73);
  script.typeText("x");
  test.step();
  EXPECT_EQ(number, 73);
  script.typeText("\b\b");
  test.step();
  EXPECT_EQ(number, 7);
}

}  // namespace
