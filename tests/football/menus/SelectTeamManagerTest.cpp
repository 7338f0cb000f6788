/*
 * Checks how a team selector turns an index into a stored team name, a shield and a figure's kit,
 * and how the competition picks its opponents. MenuWorld makes the selectors unstarted, so a test
 * steps one frame before paging or changing stage. Paging works on a selector's own index, while
 * the competition's stage is the static myIndex, shared by all selectors. The last test covers the
 * kit and shield lookups the selectors rely on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "football/menus/NationalKits.h"
#include "football/menus/SelectTeamManager.h"
#include "tests/football/menus/MenuWorld.h"

namespace football {
namespace {

using testing_support::MenuWorld;

TEST(SelectTeamManager, StartsFromEachSidesDefaultTeamAndStoresIt) {
  MenuWorld w;
  SelectTeamManager& local = w.selector("Local");
  SelectTeamManager& visit = w.selector("Visit");
  w.shell.test.step();
  EXPECT_EQ(w.stored("Local"), "EEUU");
  EXPECT_EQ(w.stored("Visit"), "Germany");
  // Starting also stores a cup team, although neither selector here has that key.
  EXPECT_EQ(w.stored("CupTeam"), "Italy");
  EXPECT_EQ(local.escudo->sprite()->name, "EEUU");
  EXPECT_EQ(visit.escudo->sprite()->name, "Germany");
}

// Paging runs off either end of the list onto the other end.
TEST(SelectTeamManager, PagingWrapsBothWays) {
  struct Case {
    int from;
    bool up;
    const char* shows;
  };
  // The seven teams have indices 0 to 6: Down from 0 gives 6, Germany, and Up from 6 gives 0,
  // France. The two cases from 2 check a plain step each way.
  for (const Case& c : {Case{0, false, "Germany"}, Case{6, true, "France"}, Case{2, true, "Argentina"},
                        Case{2, false, "England"}}) {
    MenuWorld w;
    SelectTeamManager& local = w.selector("Local");
    w.shell.test.step();
    // The index is set after the first step, because starting selects the side's default team.
    local.index = c.from;
    c.up ? local.Up() : local.Down();
    EXPECT_EQ(w.stored("Local"), c.shows) << c.from;
    EXPECT_EQ(local.escudo->sprite()->name, c.shows) << c.from;
  }
}

// In a friendly the two sides never show the same team; outside one they may.
TEST(SelectTeamManager, AFriendlySkipsTheOtherSidesTeam) {
  for (const bool friendly : {true, false}) {
    MenuWorld w;
    SelectTeamManager& local = w.selector("Local");
    SelectTeamManager& visit = w.selector("Visit");
    local.otherManager = &visit;
    visit.otherManager = &local;
    w.shell.test.step();
    // Without this line the kind of competition stays unset, which is the case where both sides
    // may share a team.
    if (friendly) engine::PreferenceStore::global().setString("KindCompetition", "Friendly");
    visit.index = 2;
    // IndexChanged carries an index set by hand through to the stored team; Up and Down do that
    // themselves.
    visit.IndexChanged();
    local.index = 1;
    // Up from 1 lands on 2, Brazil, which Visit already holds. A friendly moves on to 3,
    // Argentina; otherwise Local stays on Brazil.
    local.Up();
    EXPECT_EQ(w.stored("Visit"), "Brazil");
    EXPECT_EQ(w.stored("Local"), friendly ? "Argentina" : "Brazil") << friendly;
  }
}

TEST(SelectTeamManager, MyDownAtTheFinalStartsAgainWithEnglandInTheFirstGroupMatch) {
  MenuWorld w;
  SelectTeamManager& visit = w.selector("Visit");
  engine::Text& stage = w.shell.test.create("Stage").addComponent<engine::Text>();
  visit.Matchname = &stage;
  w.shell.test.step();
  // Stage 6 is the final, so the next step wraps to stage 1, whose opponent is team 1 of the list,
  // England.
  SelectTeamManager::myIndex = 6;
  visit.MyDown();
  EXPECT_EQ(SelectTeamManager::myIndex, 1);
  EXPECT_EQ(w.stored("Visit"), "England");
  EXPECT_EQ(stage.text(), "group stage match 1");
  EXPECT_EQ(visit.escudo->sprite()->name, "England");
}

// From its first stage the competition meets every team after France once, one stage name each, and
// never the player's own team: France stands in for it.
TEST(SelectTeamManager, TheCompetitionPlaysEveryStageAgainstADifferentOpponent) {
  MenuWorld w;
  // The player's team goes straight into the store, since this test makes no Local selector to
  // write it.
  engine::PreferenceStore::global().setString("Local", "Italy");
  SelectTeamManager& visit = w.selector("Visit");
  engine::Text& stage = w.shell.test.create("Stage").addComponent<engine::Text>();
  visit.Matchname = &stage;
  w.shell.test.step();
  SelectTeamManager::myIndex = SelectTeamManager::kFirstStage;
  // Shows the first stage without advancing, so the loop calls MyDown only from the second stage
  // on: five calls for six stages. One more would wrap back to the start.
  visit.checkLEvel();
  std::vector<std::pair<std::string, std::string>> played;
  for (int stageNumber = SelectTeamManager::kFirstStage; stageNumber <= SelectTeamManager::kLastStage;
       ++stageNumber) {
    if (stageNumber > SelectTeamManager::kFirstStage) visit.MyDown();
    played.emplace_back(stage.text(), SelectTeamManager::competitionOpponent());
  }
  // The stage number is also the opponent's index in the team list. Stage 4 would be Italy, the
  // player's own team, so France takes its place.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"group stage match 1", "England"},    {"group stage match 2", "Brazil"},
      {"Quater Final Match 1", "Argentina"}, {"Semi Final", "France"},
      {"Semi Final Match2", "EEUU"},         {"Final Match", "Germany"}};
  EXPECT_EQ(played, expected);
  EXPECT_EQ(w.stored("Visit"), "Germany");
}

// Whatever puts a shield on the selector's image, the figure wears that team's kit from the next frame.
TEST(SelectTeamManager, TheKitFollowsTheImage) {
  MenuWorld w;
  SelectTeamManager& local = w.selector("Local");
  w.shell.test.step();
  ASSERT_EQ(local.Shirt->mainTexture(), local.EEUU);
  // The sprite is changed directly, leaving index and store alone, so the kit can only have
  // followed the image.
  local.escudo->setSprite(NationalKits::shield("Italy"));
  w.shell.test.step();
  for (const auto& material : {local.Shirt, local.NUm, local.num1})
    EXPECT_EQ(material->mainTexture(), local.Italy);
  // Shared pointers are compared by address, so kitTexture must hand out the same texture object
  // for a team each time.
  EXPECT_EQ(local.Italy, NationalKits::kitTexture("Italy"));
  EXPECT_EQ(local.Italy->name(), "Textures/player_Italy_texture");
}

TEST(NationalKits, KnowOnlyTheListsTeamsAndSpain) {
  EXPECT_TRUE(NationalKits::kitTexture("Spain"));
  // A name is looked up among the known teams and not used as a path, so this one gives null even
  // though it ends in Spain.
  EXPECT_FALSE(NationalKits::kitTexture("../Teams/Spain"));
  EXPECT_FALSE(NationalKits::shield("Spain")) << "no team file, no shield";
  // The sizes must match before the loop indexes both lists; the order matters too, because shield
  // i has to belong to team i.
  ASSERT_EQ(NationalKits::shields().size(), TeamList::kTeams.size());
  for (std::size_t i = 0; i < TeamList::kTeams.size(); ++i)
    EXPECT_EQ(NationalKits::shields()[i]->name, TeamList::kTeams[i]);
}

}  // namespace
}  // namespace football
