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

}  // namespace
}  // namespace scenes_test
