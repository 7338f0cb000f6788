#include <gtest/gtest.h>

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
  auto tileRect = [&](std::size_t i) {
    return tiles[i]->getComponent<engine::RectTransform>()->screenRect();
  };
  EXPECT_GE(tileRect(0).width, 100.0f) << "a tile wide enough for a two-word name in readable letters";

  auto tap = [&](engine::KeyCode key) {
    script.pressKey(key);
    test.step();
    script.releaseKey(key);
    test.step();
  };
  auto* keys = chooser->keys.get();
  ASSERT_NE(keys, nullptr);
  ASSERT_NE(keys->focused(), nullptr);
  EXPECT_EQ(&keys->focused()->gameObject(), &tiles[0]->gameObject()) << "the first team is offered";
  for (int step = 0; step < 13; ++step) tap(engine::KeyCode::RightArrow);
  ASSERT_EQ(&keys->focused()->gameObject(), &tiles[13]->gameObject());
  const engine::Rect last = tileRect(13);
  EXPECT_GE(last.x, 0.0f);
  EXPECT_LE(last.x + last.width, 854.0f) << "the strip scrolled the last team into view";
  tap(engine::KeyCode::Return);
  EXPECT_EQ(chooser->chosenTeam(), 13);

  // The way to play is chosen with the keys too.
  ASSERT_TRUE(chooser->modeChoice->activeInHierarchy());
  tap(engine::KeyCode::Return);
  EXPECT_FALSE(chooser->modeChoice->activeInHierarchy()) << "the single match starts";
  EXPECT_FALSE(chooser->teamChoice->activeInHierarchy());
  engine::Screen::reset();
}

// The pause corner belongs to the match: while the player chooses there is nothing to pause, so it is
// hidden and Escape steps back instead, from the ways to play to the teams and from the teams home.
TEST(CricketChooserTest, ThePauseCornerShowsOnlyOnceAMatchIsPlayedAndEscapeStepsBackBeforeIt) {
  engine::PreferenceStore::global().deleteAll();
  testing_support::TestWorld test{1.0 / 30.0};
  engine::ScriptedInput script(test.runtime().input());
  scenes::add(test.world().scenes(), shell::SceneTable::Cricket, scenes::buildCricket);
  scenes::add(test.world().scenes(), shell::SceneTable::MainMenu, [](engine::World&) {});
  test.world().loadScene(shell::SceneTable::Cricket.name);
  test.world().applyPendingSceneLoad();
  test.step(3);
  auto* chooser = test.world().findObjectOfType<cricket::TeamChooser>();
  auto* pause = test.world().findObjectOfType<shell::PauseScript>();
  ASSERT_NE(chooser, nullptr);
  ASSERT_NE(pause, nullptr);
  ASSERT_TRUE(chooser->matchControls);
  auto tap = [&](engine::KeyCode key) {
    script.pressKey(key);
    test.step();
    script.releaseKey(key);
    test.step();
  };
  auto cornerShown = [&] { return chooser->matchControls->activeInHierarchy(); };

  EXPECT_FALSE(cornerShown()) << "on the teams";
  tap(engine::KeyCode::Return);
  ASSERT_TRUE(chooser->modeChoice->activeInHierarchy());
  EXPECT_FALSE(cornerShown()) << "on the ways to play";
  tap(engine::KeyCode::Escape);
  EXPECT_FALSE(pause->paused);
  EXPECT_TRUE(chooser->teamChoice->activeInHierarchy()) << "Escape went back to the teams, and no further";
  EXPECT_FALSE(chooser->modeChoice->activeInHierarchy());
  EXPECT_EQ(test.world().sceneName(), shell::SceneTable::Cricket.name);

  tap(engine::KeyCode::Return);
  tap(engine::KeyCode::Return);
  EXPECT_TRUE(cornerShown()) << "the match has started";
  tap(engine::KeyCode::Escape);
  EXPECT_TRUE(pause->paused) << "in the match Escape pauses";
}

TEST(CricketChooserTest, EscapeOnTheTeamsGoesHome) {
  engine::PreferenceStore::global().deleteAll();
  testing_support::TestWorld test{1.0 / 30.0};
  engine::ScriptedInput script(test.runtime().input());
  scenes::add(test.world().scenes(), shell::SceneTable::Cricket, scenes::buildCricket);
  scenes::add(test.world().scenes(), shell::SceneTable::MainMenu, [](engine::World&) {});
  test.world().loadScene(shell::SceneTable::Cricket.name);
  test.world().applyPendingSceneLoad();
  test.step(3);
  script.pressKey(engine::KeyCode::Escape);
  test.step(2);
  EXPECT_EQ(test.world().sceneName(), shell::SceneTable::MainMenu.name);
}

}  // namespace
}  // namespace scenes_test
