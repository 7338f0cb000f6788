/*
 * Drives a UI screen by scripted keys, gamepad, touch and mouse, and checks which control holds
 * the focus, which buttons get pressed and whether the focus ring is drawn. The fixture lays out
 * four buttons and one navigator; the tests queue input or change the scene, step the engine, then
 * read the focused control, the log of presses or the screen draw list. Several tests cover,
 * disable, hide or replace the focused control to see where the focus goes next. Others set the
 * shared navigator aside and try a second one with different settings.
 */
#include "engine/ui/KeyboardNavigator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTestScene.h"

namespace ui_test {
namespace {

class KeyboardNavigatorTest : public UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    canvas_ = &makeCanvas();
    // A grid of three buttons on top, one below the middle.
    for (const auto& [name, x, y] :
         {std::tuple{"left", 200.0f, 400.0f}, std::tuple{"middle", 400.0f, 400.0f},
          std::tuple{"right", 600.0f, 400.0f}, std::tuple{"below", 420.0f, 200.0f}}) {
      // Creation order matters: tests index buttons_ as 0 left, 1 middle, 2 right and 3 below, and
      // Tab visits them in that same order.
      engine::Button& b = button(*canvas_, name, {x, y});
      // The callback keeps its own copy of the name, because the loop's variables are gone by the
      // time a press runs it.
      b.onClick.subscribe([this, n = std::string(name)] { pressed_.push_back(n); });
      buttons_.push_back(&b);
    }
    keys_ = &test.create("Keys").addComponent<engine::KeyboardNavigator>();
    // Middle is preferred and the step lets the navigator take it up, so tests start with the
    // focus there and not on the first button made.
    keys_->preferred = {buttons_[1]};
    test.step();
  }

  using UiTestScene::tap;

  // Declaring this overload would hide the base class's tap for keys, hence the using-declaration
  // above. Press and release get a frame each, so two taps of one button count as two separate
  // presses.
  void tap(engine::GamepadButton pad) {
    script.pressGamepadButton(pad);
    test.step();
    script.releaseGamepadButton(pad);
    test.step();
  }

  // The quads of the focus ring in the last frame's screen drawing.
  long ringQuads() {
    // The ring is recognised by its exact colour alone, so anything else drawn in that colour
    // would be counted as well. One whole ring is four quads, and 0 means no ring was drawn.
    const auto& commands = test.runtime().screenDrawList().commands();
    return std::count_if(commands.begin(), commands.end(), [](const engine::ScreenDrawList::Command& c) {
      return c.color == engine::Color(1.0f, 0.84f, 0.2f, 1.0f);
    });
  }

  // No focus gives an empty string, so a lost focus fails a name comparison instead of
  // dereferencing null.
  std::string focusedName() const { return keys_->focused() ? keys_->focused()->gameObject().name() : ""; }

  engine::GameObject* canvas_ = nullptr;
  std::vector<engine::Button*> buttons_;
  std::vector<std::string> pressed_;
  engine::KeyboardNavigator* keys_ = nullptr;
};

TEST_F(KeyboardNavigatorTest, ArrowsMoveTheFocusToTheNearestControlThatWayAndReturnPressesIt) {
  EXPECT_EQ(focusedName(), "middle") << "a new player sees what to press";
  // Arrows stop at the edge while Tab wraps: the second Down stays on below, the last Left stays
  // on left, but Tab goes from right to below and round to left. Up from below, at x 420, picks
  // middle at 400, which is 20 to the side, over right at 600, which is 180.
  const std::vector<std::pair<engine::KeyCode, const char*>> moves = {
      {engine::KeyCode::DownArrow, "below"},   {engine::KeyCode::DownArrow, "below"},
      {engine::KeyCode::UpArrow, "middle"},    {engine::KeyCode::RightArrow, "right"},
      {engine::KeyCode::Tab, "below"},         {engine::KeyCode::Tab, "left"},
      {engine::KeyCode::RightArrow, "middle"}, {engine::KeyCode::LeftArrow, "left"},
      {engine::KeyCode::LeftArrow, "left"}};
  for (const auto& [key, expected] : moves) {
    tap(key);
    EXPECT_EQ(focusedName(), expected);
  }
  tap(engine::KeyCode::Return);
  tap(engine::KeyCode::Space);
  // Return and Space each press the focused button exactly once, although every tap spans two
  // frames.
  EXPECT_EQ(pressed_, (std::vector<std::string>{"left", "left"}));
}

// A pad works the screen as the keys do; one push of the stick is one step, however long it is held.
TEST_F(KeyboardNavigatorTest, ThePadsDpadStickAndButtonsWorkTheScreen) {
  int backs = 0;
  keys_->onBack.subscribe([&backs] { ++backs; });
  tap(engine::GamepadButton::DpadRight);
  EXPECT_EQ(focusedName(), "right");
  script.setGamepadAxis(engine::GamepadAxis::LeftX, -1.0f);
  // Held for five frames, the stick still moves the focus one step, from right to middle. A repeat
  // on each frame would have carried it on to left.
  test.step(5);
  script.setGamepadAxis(engine::GamepadAxis::LeftX, 0.0f);
  // The stick rests at zero for a frame before the next push, which is what separates one push
  // from another.
  test.step();
  EXPECT_EQ(focusedName(), "middle");
  script.setGamepadAxis(engine::GamepadAxis::LeftY, -1.0f);
  test.step(3);
  script.setGamepadAxis(engine::GamepadAxis::LeftY, 0.0f);
  test.step();
  EXPECT_EQ(focusedName(), "below") << "the stick pulled back is down";
  tap(engine::GamepadButton::A);
  tap(engine::GamepadButton::B);
  EXPECT_EQ(pressed_, (std::vector<std::string>{"below"}));
  // B raises onBack and presses nothing, so the log holds only the press made by A.
  EXPECT_EQ(backs, 1);
}

TEST_F(KeyboardNavigatorTest, OnlyControlsAPointerCouldReachAreVisited) {
  // A panel over the top row covers it; the disabled button cannot be pressed either.
  engine::RectTransform& cover =
      element(*canvas_, "Cover", {0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 400}, {800, 120});
  // The cover spans 0 to 800 by 340 to 460, right across the top row at y 400. The image gives it
  // a graphic that can catch the pointer.
  cover.gameObject().addComponent<engine::Image>();
  buttons_[3]->setInteractable(false);
  // Positions count from the parent's bottom-left corner, so this button lies at (700, 400) on the
  // screen, on top of its cover.
  engine::Button& onCover = button(cover.gameObject(), "on cover", {700, 60});
  // Middle comes first in the list but is covered, so the choice falls to the second entry.
  keys_->preferred = {buttons_[1], &onCover};
  test.step();
  EXPECT_EQ(focusedName(), "on cover") << "the focus leaves a covered control for the next best one";
  const std::vector<engine::Selectable*> reachable = keys_->reachable();
  ASSERT_EQ(reachable.size(), 1u);
  EXPECT_EQ(reachable.front(), &onCover);
  // A direct press obeys the same rule: on a control that is not interactable it returns false.
  EXPECT_FALSE(engine::KeyboardNavigator::press(*buttons_[3]));
}

TEST_F(KeyboardNavigatorTest, APanelThatCoveredTheFocusGivesItBackWhenItCloses) {
  // The focus is put on right, which is not in the preferred list, so returning to it later can
  // only come from the navigator having remembered it.
  keys_->focus(*buttons_[2]);
  engine::RectTransform& panel =
      element(*canvas_, "Panel", {0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 300}, {800, 600});
  panel.gameObject().addComponent<engine::Image>();
  engine::Button& onPanel = button(panel.gameObject(), "on panel", {400, 300});
  // The panel fills the 800 by 600 screen, leaving its own button as the one control in reach.
  // Once the panel is inactive, middle is the first preferred entry that can still be used.
  keys_->preferred = {&onPanel, buttons_[1]};
  test.step();
  EXPECT_EQ(focusedName(), "on panel");
  panel.gameObject().setActive(false);
  test.step();
  EXPECT_EQ(focusedName(), "right") << "back on the control that opened the panel";
  buttons_[2]->setInteractable(false);
  test.step();
  EXPECT_EQ(focusedName(), "middle") << "with nothing to go back to, the preferred control";
}

TEST_F(KeyboardNavigatorTest, AButtonThatGivesWayToAnotherInItsPlaceHandsItTheFocus) {
  // A shop item: Buy lies over Use; once bought, Buy goes and Use is there.
  engine::RectTransform& item =
      element(*canvas_, "Item", {0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 100}, {300, 80});
  engine::Button& use = button(item.gameObject(), "use", {150, 40});
  // Both buttons share one spot, and buy, the later sibling, lies on top. Use therefore cannot be
  // reached until buy goes inactive.
  engine::Button& buy = button(item.gameObject(), "buy", {150, 40});
  buy.onClick.subscribe([&buy] { buy.gameObject().setActive(false); });
  keys_->focus(buy);
  tap(engine::KeyCode::Return);
  EXPECT_EQ(keys_->focused(), &use) << "not the preferred control elsewhere, where a second Return would act";
  // Nothing else lies where left is, so here the focus falls back to the preferred control.
  buttons_[0]->setInteractable(false);
  keys_->focus(*buttons_[0]);
  test.step();
  EXPECT_EQ(focusedName(), "middle") << "a control switched off with nothing in its place";
}

// The control in the place of one that gave way is looked for where that place is now: on an item built
// since the screen was last laid out, and on one that moved in the frame its Buy button went.
TEST_F(KeyboardNavigatorTest, AButtonThatGivesWayIsSucceededWhereItLiesNowNotWhereItWasLastLaidOut) {
  // In the first case movedTo equals the place the item was built at, so only the missing layout
  // is tested. In the second the item was laid out at (400, 100) and then moves to (150, 300), so
  // a search at the old place would miss its use button.
  const struct {
    const char* name;
    bool laidOutFirst;
    engine::Vector2 movedTo;
  } cases[] = {{"built since the last layout", false, {400, 100}}, {"moved as Buy went", true, {150, 300}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RectTransform& item =
        element(*canvas_, c.name, {0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 100}, {300, 80});
    engine::Button& use = button(item.gameObject(), "use", {150, 40});
    engine::Button& buy = button(item.gameObject(), "buy", {150, 40});
    if (c.laidOutFirst) test.step();
    keys_->focus(buy);
    item.setAnchoredPosition(c.movedTo);
    // Move and hiding fall in the same frame, with no step between them, so the last layout is
    // stale when the navigator looks for a successor.
    buy.gameObject().setActive(false);
    test.step();
    EXPECT_EQ(keys_->focused(), &use);
    // Clears this item off the screen before the next case builds its own.
    item.gameObject().setActive(false);
  }
}

TEST_F(KeyboardNavigatorTest, TheRingIsNotDrawnOverWhatCoversTheFocusedControl) {
  tap(engine::KeyCode::DownArrow);
  EXPECT_EQ(ringQuads(), 4);
  // Stretched from corner to corner, the advert covers each control, so there is nowhere for the
  // focus to go and the ring must vanish.
  engine::RectTransform& advert = element(*canvas_, "Advert", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  advert.gameObject().addComponent<engine::Image>();
  test.step();
  EXPECT_EQ(ringQuads(), 0);
}

TEST_F(KeyboardNavigatorTest, WhileTheScreenCoverIsUpItTakesTheKeysTheClicksAndTheRing) {
  bool covered = true;
  // The callback reads the local variable by reference, so setting covered to false further down
  // lifts the cover without another call.
  engine::UiSystem::current()->setScreenCover([&covered] { return covered; });
  bool backAsked = false;
  keys_->onBack.subscribe([&backAsked] { backAsked = true; });
  for (const engine::KeyCode key :
       {engine::KeyCode::Return, engine::KeyCode::DownArrow, engine::KeyCode::Escape})
    tap(key);
  // The touch lands on the middle button, which would log a press if the cover let it through.
  script.touchDown(1, {400, 400});
  test.step();
  script.touchUp(1, {400, 400});
  test.step();
  EXPECT_TRUE(pressed_.empty());
  EXPECT_FALSE(backAsked);
  EXPECT_EQ(focusedName(), "middle") << "the arrow under the cover moved nothing";
  EXPECT_EQ(ringQuads(), 0);

  covered = false;
  test.step();
  EXPECT_EQ(ringQuads(), 4) << "the ring comes back where it was";
  tap(engine::KeyCode::Return);
  EXPECT_EQ(pressed_, std::vector<std::string>{"middle"});
}

TEST_F(KeyboardNavigatorTest, ANavigatorOfItsOwnControlsLeavesTheRestOfTheScreenAlone) {
  engine::RectTransform& panel =
      element(*canvas_, "Panel", {0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 60}, {300, 60});
  engine::Button& own = button(panel.gameObject(), "own", {150, 30});
  auto& panelKeys = panel.gameObject().addComponent<engine::KeyboardNavigator>();
  // Without this limit, Up from own at (400, 60) could go to below at (420, 200), and Return would
  // then log a press.
  panelKeys.ownControlsOnly = true;
  // The shared navigator reads the same keys, so it is switched off to leave panelKeys as the only
  // one acting.
  keys_->setEnabled(false);
  test.step();
  EXPECT_EQ(panelKeys.reachable(), (std::vector<engine::Selectable*>{&own}));
  tap(engine::KeyCode::UpArrow);
  tap(engine::KeyCode::Return);
  // own never logs its presses, so an empty log shows only that none of the four outer buttons was
  // pressed.
  EXPECT_TRUE(pressed_.empty()) << "the buttons above the panel are not its own";
  EXPECT_EQ(panelKeys.focused(), &own);
}

// Beside play that reads the same keys, a navigator moved by Tab alone leaves the arrows, Space and
// Return to the play until Tab picks a control, and gives them back past the last one.
TEST_F(KeyboardNavigatorTest, ANavigatorMovedByTabAloneHoldsTheOtherKeysOnlyWhileAControlIsPicked) {
  keys_->setEnabled(false);
  auto& tabKeys = test.create("Tab keys").addComponent<engine::KeyboardNavigator>();
  // No preferred control is set either, so this navigator starts with no focus and leaves the keys
  // alone.
  tabKeys.arrowsMoveFocus = false;
  const auto holds = [&] { return engine::KeyboardNavigator::anyHoldsKeys(test.world()); };
  for (const engine::KeyCode key : {engine::KeyCode::DownArrow, engine::KeyCode::RightArrow,
                                    engine::KeyCode::Return, engine::KeyCode::Space})
    tap(key);
  EXPECT_EQ(tabKeys.focused(), nullptr);
  EXPECT_TRUE(pressed_.empty());
  EXPECT_FALSE(holds());
  EXPECT_EQ(ringQuads(), 0);

  tap(engine::KeyCode::Tab);
  EXPECT_EQ(tabKeys.focused(), buttons_[0]);
  EXPECT_TRUE(holds());
  EXPECT_EQ(ringQuads(), 4);
  tap(engine::KeyCode::RightArrow);
  tap(engine::KeyCode::Return);
  EXPECT_EQ(pressed_, std::vector<std::string>{"middle"}) << "a picked control's keys work as ever";
  // From middle the three Tabs go to right, to below and then to nothing. In this mode the end of
  // the list drops the focus instead of wrapping round.
  for (int i = 0; i < 3; ++i) tap(engine::KeyCode::Tab);
  EXPECT_EQ(tabKeys.focused(), nullptr) << "past the last control";
  EXPECT_FALSE(holds());
  tap(engine::KeyCode::Return);
  EXPECT_EQ(pressed_.size(), 1u);

  // Shift stays down across both frames of the Tab, which reverses the direction; with nothing
  // picked, that starts at the last button.
  script.pressKey(engine::KeyCode::LeftShift);
  tap(engine::KeyCode::Tab);
  script.releaseKey(engine::KeyCode::LeftShift);
  EXPECT_EQ(tabKeys.focused(), buttons_[3]) << "Shift-Tab picks from the end";
  // The click is at (50, 50), away from the buttons, so it drops the focus without pressing
  // anything.
  script.pressMouse(engine::MouseButton::Left, {50, 50});
  test.step();
  script.releaseMouse(engine::MouseButton::Left, {50, 50});
  test.step();
  EXPECT_FALSE(holds()) << "a click hands the keys back";
  tap(engine::KeyCode::Tab);
  EXPECT_EQ(tabKeys.focused(), buttons_[0]) << "and the next Tab starts again";
}

TEST_F(KeyboardNavigatorTest, AFocusedSliderMovesWithLeftAndRightAndEscapeAsksToGoBack) {
  engine::RectTransform& track =
      element(*canvas_, "Age", {0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 100}, {300, 30});
  track.gameObject().addComponent<engine::Image>();
  auto& slider = track.gameObject().addComponent<engine::Slider>();
  slider.setMaxValue(20.0f);
  slider.setWholeNumbers(true);
  slider.setValue(8.0f);
  int backs = 0;
  keys_->onBack.subscribe([&backs] { ++backs; });
  test.step();
  keys_->focus(slider);
  tap(engine::KeyCode::RightArrow);
  tap(engine::KeyCode::RightArrow);
  tap(engine::KeyCode::LeftArrow);
  // Each arrow moves the value by one: 8, 9, 10 and back to 9. The slider uses up Left and Right,
  // so the focus stays on it.
  EXPECT_EQ(slider.value(), 9.0f);
  EXPECT_EQ(focusedName(), "Age");
  tap(engine::KeyCode::Escape);
  EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace ui_test
