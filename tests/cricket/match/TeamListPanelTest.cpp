/*
 * Builds a small canvas by hand with a strip, one template tile and three known teams, then lets
 * the list component make its tiles during one step. The tiles are checked for team index, name,
 * jersey colour, parent and position. After that two of them are pressed, and the static events
 * must report the right team indices.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cricket/match/TeamData.h"
#include "cricket/match/TeamListPanel.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

using cricket::TeamPanel;
using engine::GameObject;

// Adds the RectTransform at once, so callers can set a size or put a Text or Image on the returned
// object without further setup.
GameObject& child(testing_support::TestWorld& test, GameObject& parent, const char* name) {
  GameObject& object = test.create(name);
  object.transform().setParent(&parent.transform(), false);
  object.addComponent<engine::RectTransform>();
  return object;
}

TEST(TeamListPanelTest, OneTilePerTeamLeftToRightInFileOrderWithNameAndJersey) {
  testing_support::TestWorld test;
  auto& data = test.create("Teams").addComponent<cricket::TeamData>();
  // Replaces the teams loaded from the game's file when the component was created. It must happen
  // before the step that makes the tiles.
  data.teams = cricket::TeamData::ReadTeams(
      "#Reds\nJersey-255,0,0\n#Greens\nJersey-0,255,0\n#Blues\nJersey-0,0,255\n");
  GameObject& canvas = test.create("Canvas");
  canvas.addComponent<engine::Canvas>();
  GameObject& strip = child(test, canvas, "Strip");
  GameObject& tile = child(test, strip, "Tile");
  tile.getComponent<engine::RectTransform>()->setSizeDelta({120, 80});
  auto& tileTemplate = tile.addComponent<TeamPanel>();
  tileTemplate.teamName = &child(test, tile, "Name").addComponent<engine::Text>();
  tileTemplate.setJerseyColor = &child(test, tile, "Jersey").addComponent<engine::Image>();
  auto& list = strip.addComponent<cricket::TeamListPanel>();
  list.teamPanelTemplate = &tileTemplate;
  test.step();

  ASSERT_EQ(list.panels().size(), 3u);
  const char* names[] = {"Reds", "Greens", "Blues"};
  for (int i = 0; i < 3; ++i) {
    TeamPanel& panel = *list.panels()[std::size_t(i)];
    EXPECT_EQ(panel.displayedTeam(), i);
    EXPECT_EQ(panel.teamName->text(), names[i]);
    EXPECT_EQ(panel.setJerseyColor->color(), data.teams[std::size_t(i)].jersey);
    EXPECT_EQ(panel.transform().parent(), &strip.transform());
    // Tiles are 120 wide and placed by their centres, so they sit at 60, 180 and 300.
    EXPECT_FLOAT_EQ(panel.getComponent<engine::RectTransform>()->anchoredPosition().x,
                    120.0f * float(i) + 60.0f);
  }
  EXPECT_FALSE(list.teamPanelTemplate) << "the template is gone";

  std::vector<int> batting;
  std::vector<int> fielding;
  // The events belong to the class and not to one panel, so they outlive this test. The handlers
  // hold references to the local vectors, so they must be unsubscribed before the vectors go out
  // of scope.
  const auto battingToken =
      TeamPanel::battingTeamChosen.subscribe([&](int team) { batting.push_back(team); });
  const auto fieldingToken =
      TeamPanel::fieldingTeamChosen.subscribe([&](int team) { fielding.push_back(team); });
  // Different tiles are used for the two roles, so events that were swapped or sent the wrong
  // index would show up.
  list.panels()[2]->SetBattingTeamToThis();
  list.panels()[0]->SetFieldingTeamToThis();
  TeamPanel::battingTeamChosen.unsubscribe(battingToken);
  TeamPanel::fieldingTeamChosen.unsubscribe(fieldingToken);
  EXPECT_EQ(batting, std::vector<int>{2});
  EXPECT_EQ(fielding, std::vector<int>{0});
}

}  // namespace
