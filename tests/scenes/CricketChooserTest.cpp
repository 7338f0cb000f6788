/*
 * Works the cricket team chooser through scripted keys and mouse clicks, then checks which panels
 * show, which team is chosen and which scene is loaded. Each test starts from cleared preferences,
 * loads the cricket scene and steps it three times before touching the chooser; ChooserScene does
 * this for all but the first test. Input goes through a ScriptedInput tied to the test world's own
 * input, so the world has to be stepped for a press to take effect. The window size is global, so
 * tests that need a small window set it before the scene loads and reset it at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "cricket/match/TeamChooser.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Screen.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Cricket.h"
#include "scenes/Scenes.h"
#include "shell/PauseScript.h"
#include "shell/SceneTable.h"
#include "tests/support/KeyTap.h"
#include "tests/support/TestWorld.h"

namespace scenes_test {
namespace {

// The team chooser on the smallest window the game supports, worked with the keys alone.
TEST(CricketChooserTest, OnASmallWindowTheTilesAreBigAndTheKeysReachAndChooseTheLastTeam) {
  engine::PreferenceStore::global().deleteAll();
  engine::Screen::setSize(854, 480);
  testing_support::TestWorld test{1.0 / 30.0};
  engine::ScriptedInput script(test.runtime().input());
  scenes::add(test.world().scenes(), shell::SceneTable::Cricket, scenes::buildCricket);
  test.world().loadScene(shell::SceneTable::Cricket.name);
  test.world().applyPendingSceneLoad();
  test.step(3);
  auto* chooser = test.world().findObjectOfType<cricket::TeamChooser>();
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(chooser->ready());
  const auto& tiles = chooser->tiles->panels();
  ASSERT_EQ(tiles.size(), 14u);
  // Reads the rectangle anew at each call, because the strip scrolls and a tile's place on the
  // screen changes with it.
  auto tileRect = [&](std::size_t i) {
    return tiles[i]->getComponent<engine::RectTransform>()->screenRect();
  };
  EXPECT_GE(tileRect(0).width, 100.0f) << "a tile wide enough for a two-word name in readable letters";

  auto tap = [&](engine::KeyCode key) { testing_support::tapKey(test, script, key); };
  auto* keys = chooser->keys.get();
  ASSERT_NE(keys, nullptr);
  ASSERT_NE(keys->focused(), nullptr);
  EXPECT_EQ(&keys->focused()->gameObject(), &tiles[0]->gameObject()) << "the first team is offered";
  // Thirteen presses lead from tile 0 to tile 13, the last of fourteen, if each press moves the
  // focus by exactly one.
  for (int step = 0; step < 13; ++step) tap(engine::KeyCode::RightArrow);
  // The position check below means something only if the focus really reached the last tile.
  ASSERT_EQ(&keys->focused()->gameObject(), &tiles[13]->gameObject());
  const engine::Rect last = tileRect(13);
  EXPECT_GE(last.x, 0.0f);
  EXPECT_LE(last.x + last.width, 854.0f) << "the strip scrolled the last team into view";
  tap(engine::KeyCode::Return);
  // Teams are numbered from zero, so the fourteenth tile is team 13.
  EXPECT_EQ(chooser->chosenTeam(), 13);

  // The way to play is chosen with the keys too.
  ASSERT_TRUE(chooser->modeChoice->activeInHierarchy());
  // No arrow is pressed first, so Return takes whichever way to play has the focus when the panel
  // opens.
  tap(engine::KeyCode::Return);
  EXPECT_FALSE(chooser->modeChoice->activeInHierarchy()) << "the single match starts";
  EXPECT_FALSE(chooser->teamChoice->activeInHierarchy());
  // The size would otherwise stay in force for the tests that follow in the same process.
  engine::Screen::reset();
}

// The cricket scene on its team chooser, with a main menu to go home to, worked with the keys.
struct ChooserScene {
  // Builds the scene at the window size in force at that moment, so a test that wants another size
  // sets it before creating this struct. The chooser may come out null here; tests that use it
  // check that first.
  ChooserScene() {
    engine::PreferenceStore::global().deleteAll();
    scenes::add(test.world().scenes(), shell::SceneTable::Cricket, scenes::buildCricket);
    // An empty scene is enough, since only the name of the loaded scene is checked.
    scenes::add(test.world().scenes(), shell::SceneTable::MainMenu, [](engine::World&) {});
    test.world().loadScene(shell::SceneTable::Cricket.name);
    test.world().applyPendingSceneLoad();
    test.step(3);
    chooser = test.world().findObjectOfType<cricket::TeamChooser>();
  }
  void tap(engine::KeyCode key) { testing_support::tapKey(test, script, key); }

  // Must stay above script, which is constructed from this world's input; members are initialised
  // in the order they are declared.
  testing_support::TestWorld test{1.0 / 30.0};
  engine::ScriptedInput script{test.runtime().input()};
  cricket::TeamChooser* chooser = nullptr;
};

// The pause corner belongs to the match: while the player chooses there is nothing to pause, so it is
// hidden and Escape steps back instead, from the ways to play to the teams and from the teams home.
TEST(CricketChooserTest, ThePauseCornerShowsOnlyOnceAMatchIsPlayedAndEscapeStepsBackBeforeIt) {
  ChooserScene scene;
  cricket::TeamChooser* chooser = scene.chooser;
  auto* pause = scene.test.world().findObjectOfType<shell::PauseScript>();
  ASSERT_NE(chooser, nullptr);
  ASSERT_NE(pause, nullptr);
  ASSERT_TRUE(chooser->matchControls);
  // Asks for activity in the hierarchy, so the corner also counts as hidden when only a parent of
  // it is inactive.
  auto cornerShown = [&] { return chooser->matchControls->activeInHierarchy(); };

  EXPECT_FALSE(cornerShown()) << "on the teams";
  scene.tap(engine::KeyCode::Return);
  ASSERT_TRUE(chooser->modeChoice->activeInHierarchy());
  EXPECT_FALSE(cornerShown()) << "on the ways to play";
  // One press must act once: the checks below would catch it also pausing the game, or going on
  // from the teams to the main menu.
  scene.tap(engine::KeyCode::Escape);
  EXPECT_FALSE(pause->paused);
  EXPECT_TRUE(chooser->teamChoice->activeInHierarchy()) << "Escape went back to the teams, and no further";
  EXPECT_FALSE(chooser->modeChoice->activeInHierarchy());
  EXPECT_EQ(scene.test.world().sceneName(), shell::SceneTable::Cricket.name);

  // The first Return picks the team again after the step back, the second picks the way to play.
  scene.tap(engine::KeyCode::Return);
  scene.tap(engine::KeyCode::Return);
  EXPECT_TRUE(cornerShown()) << "the match has started";
  scene.tap(engine::KeyCode::Escape);
  EXPECT_TRUE(pause->paused) << "in the match Escape pauses";
}

TEST(CricketChooserTest, EscapeOnTheTeamsGoesHome) {
  ChooserScene scene;
  scene.tap(engine::KeyCode::Escape);
  // The name is read straight after the tap, so the main menu must have been loaded by the time
  // the tap returns.
  EXPECT_EQ(scene.test.world().sceneName(), shell::SceneTable::MainMenu.name);
}

// The arrows page the strip by whole tiles: after every press each tile stands wholly between the
// shelf's ends or is hidden behind them, from the first page to the last and back.
TEST(CricketChooserTest, TheArrowsPageByWholeTilesBetweenTheShelfsEnds) {
  engine::Screen::setSize(854, 480);
  ChooserScene scene;
  ASSERT_NE(scene.chooser, nullptr);
  const auto& tiles = scene.chooser->tiles->panels();
  ASSERT_EQ(tiles.size(), 14u);
  // Objects are found by name, so the strings passed in must match the names the scene gives them.
  auto rectOf = [&](const char* name) {
    engine::GameObject* object = scene.test.world().find(name);
    EXPECT_NE(object, nullptr) << name;
    return object->getComponent<engine::RectTransform>()->screenRect();
  };
  // The visible room runs from the right edge of the left end to the left edge of the right end.
  const float roomFrom = rectOf("Shelf's left end").x + rectOf("Shelf's left end").width;
  const float roomTo = rectOf("Shelf's right end").x;
  // Press and release each get a step of their own, at the same point, so the button sees the
  // mouse go down and then come up over it.
  auto click = [&](const char* name) {
    const engine::Vector2 at = rectOf(name).center();
    scene.script.pressMouse(engine::MouseButton::Left, at);
    scene.test.step();
    scene.script.releaseMouse(engine::MouseButton::Left, at);
    scene.test.step();
  };
  // Counts the tiles shown whole and fails on any that is cut, allowing half a pixel for rounding.
  // With the room starting at 100, a tile from 99.6 is inside, one ending at 100.4 is hidden, and
  // one from 60 to 140 is neither and fails.
  auto wholeTilesShown = [&](const std::string& after) {
    int shown = 0;
    for (const auto& tile : tiles) {
      const engine::Rect r = tile->getComponent<engine::RectTransform>()->screenRect();
      const bool inside = r.x >= roomFrom - 0.5f && r.x + r.width <= roomTo + 0.5f;
      const bool hidden = r.x + r.width <= roomFrom + 0.5f || r.x >= roomTo - 0.5f;
      EXPECT_TRUE(inside || hidden) << tile->gameObject().name() << " is cut after " << after;
      shown += inside ? 1 : 0;
    }
    return shown;
  };
  EXPECT_EQ(wholeTilesShown("the start"), 6);
  // Fourteen tiles do not divide into pages of six: the last full page has to be tiles 9 to 14,
  // overlapping the one before. Two moves of six would already cover the eight tiles to it, so the
  // third press also tries the arrow at the end of the strip.
  for (int press = 0; press < 3; ++press) {
    click("Later teams");
    EXPECT_EQ(wholeTilesShown("a page forward"), 6);
  }
  const engine::Rect last = tiles.back()->getComponent<engine::RectTransform>()->screenRect();
  // A tile hidden off the left would pass this alone; with six tiles counted as shown, it means
  // the last team is among them.
  EXPECT_LE(last.x + last.width, roomTo + 0.5f) << "the last page ends on the last team";
  for (int press = 0; press < 3; ++press) {
    click("Earlier teams");
    EXPECT_EQ(wholeTilesShown("a page back"), 6);
  }
  // The mirror of the check on the last team: together with the count of six, the strip is back on
  // its first page.
  EXPECT_GE(tiles.front()->getComponent<engine::RectTransform>()->screenRect().x, roomFrom - 0.5f);
  engine::Screen::reset();
}

}  // namespace
}  // namespace scenes_test
