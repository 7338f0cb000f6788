/*
 * Sends scripted touches and mouse input at overlapping UI elements and checks which of them
 * responds. Most tests place buttons on a canvas, subscribe them to a shared log of clicks, step
 * once so that the layout is in place, then tap and compare the log in order. Together they cover
 * stacking, hiding, dragging off and back, and clicks passed from child to parent. A small handler
 * component records the raw events behind a click, and the last tests read the button's visual
 * state instead of the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;

// Counts the clicks of the buttons it is given, by name.
class PointerRoutingTest : public ui_test::UiTestScene {
 protected:
  void countClicks(Button& b) {
    // The name is copied when subscribing, so rename the object first if a test needs another name
    // in the log.
    const std::string name = b.gameObject().name();
    b.onClick.subscribe([this, name] { clicks.push_back(name); });
  }
  // A tap: down, then up one frame later, at the same place.
  void tap(Vector2 at) {
    // Down and up need a frame each, so that the press is routed to its target before the release
    // arrives. The same touch id is used both times, which ties the two together.
    script.touchDown(1, at);
    test.step();
    script.touchUp(1, at);
    test.step();
  }

  std::vector<std::string> clicks;
};

TEST_F(PointerRoutingTest, AClickReachesOnlyTheTopMostTarget) {
  GameObject& canvas = makeCanvas();
  Button& under = button(canvas, "Under", {400, 300}, {200, 100});
  Button& over = button(canvas, "Over", {450, 300}, {200, 100});
  countClicks(under);
  countClicks(over);
  test.step();

  // Under spans x 300 to 500 and Over 350 to 550, so 480 lies in both and 320 in Under alone. The
  // log's order shows that each tap gave exactly one click.
  tap({480, 300});  // both cover it; the later sibling draws on top
  tap({320, 300});  // only the one beneath
  EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under"}));
}

// A cover scaled to nothing (hidden so) catches no click, wherever it stood.
TEST_F(PointerRoutingTest, AnElementScaledToNothingCatchesNoClick) {
  GameObject& canvas = makeCanvas();
  Button& under = button(canvas, "Under", {400, 300}, {200, 100});
  Button& cover = button(canvas, "Cover", {400, 300}, {800, 600});
  countClicks(under);
  countClicks(cover);
  // Before scaling, the cover filled the 800 by 600 screen and lay on top, so it would have caught
  // both taps.
  cover.transform().setLocalScale(engine::Vector3::zero());
  test.step();

  tap({400, 300});
  // Only the cover ever reached this corner, so this tap must log nothing at all.
  tap({20, 20});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Under"}));
  EXPECT_FALSE(cover.getComponent<engine::RectTransform>()->containsScreenPoint({20, 20}));
}

TEST_F(PointerRoutingTest, AChildCoversItsParentAndAHigherCanvasCoversALowerOne) {
  // Front is made first but has the higher order, 5 against 0. If creation order decided, the last
  // tap would go to Parent.
  GameObject& front = makeCanvas("Front", 5);
  GameObject& back = makeCanvas("Back", 0);
  Button& parent = button(back, "Parent", {400, 300}, {300, 200});
  Button& child = button(parent.gameObject(), "Child", {50, 50}, {60, 60});  // inside the parent
  Button& popup = button(front, "Popup", {600, 300}, {200, 200});
  countClicks(parent);
  countClicks(child);
  countClicks(popup);
  test.step();

  tap({300, 250});  // the child: parent's corner is (250, 200), the child spans 270..330 x 220..280
  tap({400, 350});  // the parent only
  // Parent spans x 250 to 550 and Popup 500 to 700, so 540 lies in both.
  tap({540, 300});  // parent and popup overlap; the popup's canvas sorts higher though it came first
  EXPECT_EQ(clicks, (std::vector<std::string>{"Child", "Parent", "Popup"}));
}

TEST_F(PointerRoutingTest, PressingDraggingOffAndReleasingIsNoClick) {
  GameObject& canvas = makeCanvas();
  Button& play = button(canvas, "Play", {400, 300}, {200, 100});
  countClicks(play);
  test.step();

  script.touchDown(1, {400, 300});
  test.step();
  // The button ends at x 500, so 700 is well outside it, and the release there must not count.
  script.touchMove(1, {700, 300});
  test.step();
  script.touchUp(1, {700, 300});
  test.step();
  EXPECT_TRUE(clicks.empty());

  // Dragged off and back before letting go, the release is over the button again: a click.
  script.touchDown(1, {400, 300});
  test.step();
  // Leaving the button does not cancel the press for good. What counts is that the press began on
  // it and the release is over it, wherever the finger went between.
  script.touchMove(1, {700, 300});
  test.step();
  script.touchMove(1, {420, 310});
  test.step();
  script.touchUp(1, {420, 310});
  test.step();
  EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

TEST_F(PointerRoutingTest, PressingOffAButtonAndReleasingOnItIsNoClick) {
  GameObject& canvas = makeCanvas();
  Button& play = button(canvas, "Play", {400, 300}, {200, 100});
  countClicks(play);
  test.step();
  // The press begins on empty canvas. Moving onto the button later does not make it the target of
  // that press, so the release over it is no click.
  script.touchDown(1, {100, 100});
  test.step();
  script.touchMove(1, {400, 300});
  test.step();
  script.touchUp(1, {400, 300});
  test.step();
  EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerRoutingTest, ANonInteractableButtonGetsNoClickAndStillCoversWhatIsBeneath) {
  GameObject& canvas = makeCanvas();
  Button& beneath = button(canvas, "Beneath", {400, 300}, {200, 100});
  Button& locked = button(canvas, "Locked", {400, 300}, {200, 100});
  countClicks(beneath);
  countClicks(locked);
  // A locked button still catches the pointer and swallows the tap, so neither button logs
  // anything. Compare the inactive button further down, which lets the tap through.
  locked.setInteractable(false);
  test.step();
  tap({400, 300});
  EXPECT_TRUE(clicks.empty());

  locked.setInteractable(true);
  // Nothing was rebuilt in between: the same button takes clicks again as soon as it is
  // interactable.
  tap({400, 300});
  EXPECT_EQ(clicks, std::vector<std::string>{"Locked"});
}

TEST_F(PointerRoutingTest, AGraphicThatIsNoRaycastTargetLetsThePointerThrough) {
  GameObject& canvas = makeCanvas();
  Button& beneath = button(canvas, "Beneath", {400, 300}, {200, 100});
  // Anchored to all four corners with no inset, the glow covers the whole canvas and lies above
  // the button, since it was added later.
  engine::RectTransform& glow = element(canvas, "Glow", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  glow.gameObject().addComponent<engine::Image>().setRaycastTarget(false);
  countClicks(beneath);
  test.step();
  tap({400, 300});
  EXPECT_EQ(clicks, std::vector<std::string>{"Beneath"});
}

TEST_F(PointerRoutingTest, AButtonsLabelPassesTheClickUpToTheButton) {
  GameObject& canvas = makeCanvas();
  Button& play = button(canvas, "Play", {400, 300}, {200, 100});
  engine::RectTransform& label =
      element(play.gameObject(), "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The text fills the button and is the topmost element under the pointer, but it has no click
  // handler of its own, so the click goes on to its parent.
  label.gameObject().addComponent<engine::Text>("Play");
  countClicks(play);
  test.step();
  tap({400, 300});
  EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

TEST_F(PointerRoutingTest, AHiddenOrDisabledButtonIsNotThere) {
  GameObject& canvas = makeCanvas();
  Button& beneath = button(canvas, "Beneath", {400, 300}, {200, 100});
  Button& hidden = button(canvas, "Hidden", {400, 300}, {200, 100});
  countClicks(beneath);
  countClicks(hidden);
  // Inactive means out of the routing altogether, so the tap reaches the button beneath.
  hidden.gameObject().setActive(false);
  test.step();
  tap({400, 300});
  EXPECT_EQ(clicks, std::vector<std::string>{"Beneath"});
}

TEST_F(PointerRoutingTest, TheMouseClicksThroughTouchZero) {
  GameObject& canvas = makeCanvas();
  Button& play = button(canvas, "Play", {400, 300}, {200, 100});
  countClicks(play);
  test.step();
  // Left mouse press and release follow the same route as a touch, so the button needs no separate
  // mouse handling to be clicked.
  script.pressMouse(engine::MouseButton::Left, {400, 300});
  test.step();
  script.releaseMouse(engine::MouseButton::Left, {400, 300});
  test.step();
  EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

// Writes the pointer events its object receives.
class Journal : public engine::Behaviour, public engine::PointerHandler {
 public:
  // Set this before the first event arrives, because add writes through it without a null check.
  // The vector belongs to the test and has to outlive the events.
  std::vector<std::string>* lines = nullptr;
  void onPointerEnter(const PointerEventData& e) override { add("enter", e); }
  void onPointerExit(const PointerEventData& e) override { add("exit", e); }
  void onPointerDown(const PointerEventData& e) override { add("down", e); }
  void onPointerUp(const PointerEventData& e) override { add("up", e); }
  void onPointerClick(const PointerEventData& e) override { add("click", e); }
  void onBeginDrag(const PointerEventData& e) override { add("beginDrag", e); }
  void onDrag(const PointerEventData& e) override { add("drag", e); }
  void onEndDrag(const PointerEventData& e) override { add("endDrag", e); }

 private:
  void add(const char* what, const PointerEventData& e) {
    // A line reads like "drag 150 dragging": the event, the x position cut to a whole number, and
    // a mark while a drag is under way.
    lines->push_back(std::string(what) + " " + std::to_string(int(e.position.x)) +
                     (e.dragging ? " dragging" : ""));
  }
};

TEST_F(PointerRoutingTest, AHandlerSeesDownDragAndUpInOrderWithAClickWhenReleasedOverIt) {
  GameObject& canvas = makeCanvas();
  // Anchor and pivot are both the bottom-left corner, so the pad covers x 0 to 400 and each
  // position in this test is inside it.
  engine::RectTransform& pad = element(canvas, "Pad", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 600});
  pad.gameObject().addComponent<engine::Image>();
  std::vector<std::string> lines;
  pad.gameObject().addComponent<Journal>().lines = &lines;
  test.step();

  script.touchDown(3, {100, 100});
  test.step();
  // Five pixels do not start a drag and, like the still frame after it, add no line to the
  // journal.
  script.touchMove(3, {105, 100});  // under the drag threshold
  test.step();
  test.step();                      // stationary
  // Fifty pixels from the press starts the drag, and beginDrag and the first drag both arrive in
  // this one frame.
  script.touchMove(3, {150, 100});  // past it
  test.step();
  script.touchMove(3, {200, 100});
  test.step();
  script.touchUp(3, {200, 100});
  test.step();
  // The click comes between up and endDrag, and it comes in spite of the drag because the release
  // is over the pad. The dragging mark stays set until the final exit.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"enter 100", "down 100", "beginDrag 150 dragging", "drag 150 dragging",
                                      "drag 200 dragging", "up 200 dragging", "click 200 dragging",
                                      "endDrag 200 dragging", "exit 200 dragging"}));
}

TEST_F(PointerRoutingTest, TheButtonLooksPressedOnlyWhileHeldOverIt) {
  GameObject& canvas = makeCanvas();
  Button& play = button(canvas, "Play", {400, 300}, {200, 100});
  // The colours are read from the button itself, so the test holds whatever its defaults are.
  const engine::ColorBlock colors = play.colors();
  engine::Graphic& look = *play.targetGraphic();
  test.step();
  EXPECT_EQ(look.drawColor(), colors.normalColor);

  script.touchDown(1, {400, 300});
  test.step();
  EXPECT_EQ(play.state(), Button::State::Pressed);
  EXPECT_EQ(look.drawColor(), colors.pressedColor);
  // The finger is still down here, yet the state returns to Normal as soon as it is off the
  // button.
  script.touchMove(1, {700, 300});
  test.step();
  EXPECT_EQ(play.state(), Button::State::Normal);
  script.touchUp(1, {700, 300});
  test.step();
  play.setInteractable(false);
  test.step();
  EXPECT_EQ(look.drawColor(), colors.disabledColor);
}

TEST_F(PointerRoutingTest, TheMouseHighlightsWhatItHovers) {
  GameObject& canvas = makeCanvas();
  Button& play = button(canvas, "Play", {400, 300}, {200, 100});
  test.step();
  // No mouse button is pressed, so the highlight comes from the position alone.
  script.moveMouse({400, 300});
  test.step();
  EXPECT_EQ(play.state(), Button::State::Highlighted);
  script.moveMouse({10, 10});
  test.step();
  EXPECT_EQ(play.state(), Button::State::Normal);
}

}  // namespace
