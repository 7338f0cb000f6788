/*
 * Drives menus and their items with simulated fingers and keys and compares the order of what they
 * report. One menu at a time is current; a switch tells the old one first and the new one second.
 * An activated item sends its messages by name to its own object and those above it, then switches
 * the menu and the selected item. Menus and receivers write to one shared list, so their relative
 * order can be checked.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "lib/input/CustomInput.h"
#include "lib/relays/GameMenuItem.h"
#include "lib/relays/ShownWhenCurrentMenu.h"
#include "tests/lib/relays/RelayRig.h"

namespace {

using engine::KeyCode;
using lib::GameMenu;
using lib::GameMenuItem;
using Events = std::vector<std::string>;

// Shared by all menus and receivers and not part of the fixture, so it outlives a test and SetUp
// has to empty it.
Events heard;

// A menu that tells when it becomes active or inactive.
class TellingMenu : public GameMenu {
 public:
  void OnBecameActive() override { heard.push_back(gameObject().name() + " active"); }
  void OnBecameInactive() override { heard.push_back(gameObject().name() + " inactive"); }
};

// What menu messages reach, by name.
class Receiver : public engine::Behaviour {
 public:
  // Messages find their method through these names, and a name not registered here reaches
  // nothing.
  static void reflect(engine::TypeBuilder<Receiver>& t) {
    t.base<engine::Behaviour>()
        .operation("Ping", &Receiver::Ping)
        .operation("Score", &Receiver::Score)
        .operation("Greet", &Receiver::Greet);
  }
  void Ping() { heard.push_back(gameObject().name() + " ping"); }
  void Score(int points) { heard.push_back(gameObject().name() + " score " + std::to_string(points)); }
  void Greet(std::string whom) { heard.push_back(gameObject().name() + " greet " + whom); }
};

// With a name alone the message carries no argument; for the other types the caller fills in iarg
// or sarg to match.
GameMenuItem::Message message(std::string name,
                              GameMenuItem::Message::Type type = GameMenuItem::Message::Type::None) {
  GameMenuItem::Message made;
  made.name = std::move(name);
  made.type = type;
  return made;
}

class GameMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { heard.clear(); }
  void TearDown() override {
    // The current menu is static. It is cleared while the rig still exists, so the menu being left
    // can still be told.
    GameMenu::setCurrentGameMenu(nullptr);
    lib::CustomInput::reset();
  }

  TellingMenu& menu(const std::string& name) { return rig.test.create(name).addComponent<TellingMenu>(); }
  GameMenuItem& item(GameMenu& owner, const std::string& name, float x) {
    engine::GameObject& made = rig.box(name, x);
    // The box goes under its menu before the item is added, because an item that finds no menu
    // above it removes itself. Its x is also where a test has to tap.
    made.transform().setParent(&owner.transform(), true);
    return made.addComponent<GameMenuItem>();
  }
  // Down and up get a step each, so that the press and the release are seen in separate frames.
  void tap(float x) {
    rig.fingers.touchDown(0, rig.screenPoint(x));
    rig.test.step();
    rig.fingers.touchUp(0, rig.screenPoint(x));
    rig.test.step();
  }

  testing_support::RelayRig rig;
};

TEST_F(GameMenuTest, SwitchingTellsTheOldMenuThenTheNewOneAndSkipsADestroyedOne) {
  TellingMenu& first = menu("First");
  TellingMenu& second = menu("Second");
  GameMenu::setCurrentGameMenu(&first);
  // Setting the menu that is already current is no switch, and the list below shows a single
  // "First active".
  GameMenu::setCurrentGameMenu(&first);
  GameMenu::setCurrentGameMenu(&second);
  EXPECT_EQ(heard, (Events{"First active", "First inactive", "Second active"}));
  EXPECT_EQ(GameMenu::currentGameMenu(), &second);

  heard.clear();
  // The second menu is destroyed while current. The next switch then has no old menu to tell, and
  // just the new one reports.
  rig.test.world().destroy(second.gameObject());
  rig.test.step();
  EXPECT_EQ(GameMenu::currentGameMenu(), nullptr) << "gone with its object";
  GameMenu::setCurrentGameMenu(&first);
  EXPECT_EQ(heard, (Events{"First active"}));
}

TEST_F(GameMenuTest, ATappedItemSendsItsMessagesUpItsHierarchyThenSwitchesMenuAndItem) {
  TellingMenu& start = menu("Start");
  start.gameObject().addComponent<Receiver>();
  TellingMenu& options = menu("Options");
  GameMenuItem& back = item(options, "Back", 3.0f);
  GameMenuItem& go = item(start, "Go", -3.0f);
  go.gameObject().addComponent<Receiver>();
  auto score = message("Score", GameMenuItem::Message::Type::Int);
  score.iarg = 3;
  auto greet = message("Greet", GameMenuItem::Message::Type::String);
  greet.sarg = "you";
  // The message without a receiver stands in the middle to show that it is passed over and the
  // ones after it are still sent.
  go.messages = {message("Ping"), score, message("Nobody has this"), greet};
  go.menuWhenActivated = &options;
  go.itemWhenActivated = &back;
  GameMenu::setCurrentGameMenu(&start);
  rig.test.step();
  // Drops the "Start active" from making the menu current, so the list below begins with the tap.
  heard.clear();

  tap(-3.0f);
  // Each message climbs the whole way, item first and then menu, before the next is sent. The
  // switch comes last, so the receivers still run while the old menu is current.
  EXPECT_EQ(heard, (Events{"Go ping", "Start ping", "Go score 3", "Start score 3", "Go greet you",
                           "Start greet you", "Start inactive", "Options active"}));
  EXPECT_EQ(GameMenu::currentGameMenu(), &options);
  EXPECT_EQ(options.currentItem.get(), &back) << "the item is set on the menu switched to";
  EXPECT_EQ(start.currentItem.get(), &go) << "the finger went down on it";
}

TEST_F(GameMenuTest, HotControlsActivateOnTheirPushDirectionOrKey) {
  lib::CustomInput::Control choose;
  choose.name = "Choose";
  choose.positiveKeys = {KeyCode::RightArrow};
  choose.negativeKeys = {KeyCode::LeftArrow};
  lib::CustomInput::Control confirm;
  confirm.name = "Confirm";
  confirm.positiveKeys = {KeyCode::Return};
  lib::CustomInput::Set keys;
  keys.name = "Menu";
  keys.controls = {choose, confirm};
  rig.test.create("Input").addComponent<lib::CustomInput>().controlSets = {keys};

  TellingMenu& owner = menu("Menu");
  GameMenuItem& left = item(owner, "Left", -3.0f);
  // The -1 asks for a push to the negative side, here the left arrow. The 0 of the other item
  // takes the push of its positive key.
  left.hotControl = {"Menu", "Choose", -1};
  left.messages = {message("Ping")};
  left.gameObject().addComponent<Receiver>();
  GameMenuItem& ok = item(owner, "Ok", 3.0f);
  ok.hotControl = {"Menu", "Confirm", 0};
  ok.messages = {message("Ping")};
  ok.gameObject().addComponent<Receiver>();
  ok.itemWhenActivated = &left;
  rig.test.step();

  rig.fingers.pressKey(KeyCode::RightArrow);
  // The right arrow pushes the same control the other way, which must not activate an item asking
  // for -1.
  rig.test.step(2);
  rig.fingers.releaseKey(KeyCode::RightArrow);
  rig.test.step();
  EXPECT_TRUE(heard.empty()) << "a push to the other side";
  rig.fingers.pressKey(KeyCode::LeftArrow);
  // The key is held for three steps but counts once, as a new push needs a release in between.
  rig.test.step(3);
  EXPECT_EQ(heard, (Events{"Left ping"})) << "once per push";
  rig.fingers.pressKey(KeyCode::Return);
  rig.test.step(2);
  // The left arrow is still down at this point and adds no second ping. No menu was made current
  // in this test, so the list holds pings alone.
  EXPECT_EQ(heard, (Events{"Left ping", "Ok ping"}));
  EXPECT_EQ(owner.currentItem.get(), &left) << "no menu to switch to: the item is set on its own";
}

TEST_F(GameMenuTest, AnItemOutsideAMenuRemovesItselfAndOneWithoutColliderSaysSo) {
  engine::log::Capture log;
  // A Ref, because the item removes itself and the check below has to ask whether it still exists.
  engine::Ref<GameMenuItem> stray = &rig.box("Stray", 0.0f).addComponent<GameMenuItem>();
  TellingMenu& owner = menu("Menu");
  // Created directly, with no collider on it or below it. The item then logs an error and adds no
  // mouse relay, which it would otherwise use to hear of taps.
  engine::GameObject& bare = rig.test.create("Bare");
  bare.transform().setParent(&owner.transform(), false);
  bare.addComponent<GameMenuItem>();
  rig.test.step(2);
  EXPECT_TRUE(log.contains("Stray menuitem has no menu parent"));
  EXPECT_FALSE(stray);
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "Bare must have a collider child to be a menu item!"));
  EXPECT_EQ(bare.getComponent<lib::MouseMessageRelay>(), nullptr);
}

TEST_F(GameMenuTest, AShownWhenCurrentMenuHidesItsItemsWhileAnotherIsCurrent) {
  auto& main = rig.test.create("Main").addComponent<lib::ShownWhenCurrentMenu>();
  auto& other = rig.test.create("Other").addComponent<lib::ShownWhenCurrentMenu>();
  GameMenuItem& play = item(main, "Play", 0.0f);
  GameMenuItem& back = item(other, "Back", 0.0f);
  GameMenu::setCurrentGameMenu(&main);
  rig.test.step();
  EXPECT_TRUE(play.gameObject().activeSelf());
  EXPECT_FALSE(back.gameObject().activeSelf());
  // No step follows this switch: the items are shown and hidden within the call, through the
  // notices to the two menus.
  GameMenu::setCurrentGameMenu(&other);
  EXPECT_FALSE(play.gameObject().activeSelf());
  EXPECT_TRUE(back.gameObject().activeSelf());
}

}  // namespace
