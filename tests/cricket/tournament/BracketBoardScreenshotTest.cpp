/*
 * Plays a tournament up to the semi-final with the board attached, renders it to a picture and
 * checks both the widgets and the pixels. SetUp opens the offscreen renderer, seeds the random
 * numbers, builds the board and moves the run on by reporting wins. The test then saves the
 * picture, compares names and colours with the tournament's pairings and samples points where the
 * winner's band and the loser's cross are drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cricket/match/TeamData.h"
#include "cricket/tournament/BracketBoard.h"
#include "cricket/tournament/TournamentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/PngFile.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/cricket/ScreenCanvas.h"
#include "tests/engine/render/OffscreenRender.h"

namespace {

using cricket::Bracket;
using engine::Color;
using render_test::pixelAt;

// The board of a run that has won its pool and its quarter-final and is about to play the semi-final.
class BracketBoardScreenshotTest : public ::testing::Test {
 protected:
  // Used both as the index in the team list and as the row in the first pool, so another value
  // only works if that team stands in the same row of that pool.
  static constexpr int kPlayer = 2;

  void SetUp() override {
    // GTEST_SKIP returns from SetUp, so nothing below runs without a graphics context, and the
    // test body is skipped too.
    if (!render.open(1280, 720)) GTEST_SKIP() << render_test::kNoContext;
    // Seeded before the tournament is created and restarted, so that random draws repeat from run
    // to run and the saved picture stays comparable.
    engine::Random::global().seed(7);
    engine::GameObject& canvas = cricket_test::screenCanvas(render.world());
    render.world().createObject("Teams").addComponent<cricket::TeamData>();
    board = cricket::BracketBoard::build(canvas);
    tournament = &render.world().createObject("Tournament").addComponent<cricket::TournamentManager>();
    // The board's widgets are handed over before Restart, so the pairings made later can show
    // themselves on this board.
    tournament->uiStuff = board.uiStuff;
    tournament->Restart(kPlayer);
    // The loop that follows reports a win for each pool match until the current opponent turns
    // negative, which marks the end of the pool matches.
    tournament->FindFirstOpponent();
    while (cricket::TournamentManager::GetCurrentOpponent() >= 0) tournament->FindNextOpponent(true);
    // Carries the run from the finished pool into the quarter-final. The next call wins that match
    // and returns the semi-final opponent.
    tournament->FindNextOpponent(true);
    semiFinalist = tournament->FindNextOpponent(true);
    board.showPools(tournament->pools, kPlayer);
  }

  engine::Rect rectOf(const engine::Ref<engine::GameObject>& object) {
    return object->getComponent<engine::RectTransform>()->screenRect();
  }

  render_test::OffscreenRender render;
  cricket::BracketBoard board;
  cricket::TournamentManager* tournament = nullptr;
  int semiFinalist = -1;
};

TEST_F(BracketBoardScreenshotTest, TheBoardShowsTheQuarterFinalResultsAndTheSemiFinalsToCome) {
  const engine::Texture picture = render.frame(2);
  // The picture is saved before the bracket checks, so it is there to look at even when one of
  // them fails. The folder is made first because it may not exist yet.
  std::filesystem::create_directories("screenshots");
  ASSERT_TRUE(engine::png::write("screenshots/bracket-semi-finals.png", picture));

  ASSERT_EQ(tournament->semiFinals().size(), 2u);
  EXPECT_TRUE(tournament->finals().empty());
  const auto& teams = cricket::TeamData::single->teams;
  for (const Bracket& semiFinal : tournament->semiFinals()) {
    EXPECT_EQ(semiFinal.myUI.teamName1->text(), teams[std::size_t(semiFinal.team1)].name);
    EXPECT_EQ(semiFinal.myUI.teamName2->text(), teams[std::size_t(semiFinal.team2)].name);
  }
  EXPECT_EQ(board.uiStuff.finalBracket.teamName1->text(), "") << "the final is not drawn yet";
  EXPECT_EQ(board.poolRows[0][std::size_t(kPlayer)]->text(), teams[kPlayer].name);
  // The player's team stands out in its pool and in every pairing it plays, and only there.
  const Color player = board.poolRows[0][std::size_t(kPlayer)]->color();
  int playerNames = 0;
  auto checkPairings = [&](const std::vector<Bracket>& pairings) {
    for (const Bracket& pairing : pairings) {
      for (const auto& name : {pairing.myUI.teamName1, pairing.myUI.teamName2}) {
        const bool isPlayer = name->text() == teams[kPlayer].name;
        playerNames += isPlayer ? 1 : 0;
        // Compares two truths, so it fails both when the player's name lacks the highlight and
        // when another team's name has it.
        EXPECT_EQ(name->color() == player, isPlayer) << name->text();
      }
    }
  };
  checkPairings(tournament->quarterFinals());
  checkPairings(tournament->semiFinals());
  EXPECT_EQ(playerNames, 2) << "a quarter-final and a semi-final";

  // Every quarter-final shows its winner on a green band and its loser shaded, with a red cross.
  for (const Bracket& quarterFinal : tournament->quarterFinals()) {
    const bool firstWon = quarterFinal.myUI.enableOnWin1->activeSelf();
    // Exactly one of the two win markers may be active: both on or both off fails.
    EXPECT_NE(firstWon, quarterFinal.myUI.enableOnWin2->activeSelf());
    const engine::Rect won =
        rectOf(firstWon ? quarterFinal.myUI.enableOnWin1 : quarterFinal.myUI.enableOnWin2);
    // Samples 3% in from the left edge at half height. On a band 200 pixels wide that is 6 pixels
    // in.
    const Color band = pixelAt(picture, {won.x + won.width * 0.03f, won.y + won.height * 0.5f});
    EXPECT_GT(band.g, band.r + 0.2f) << "green band";
    // The loser is on the opposite side, so a win for the first team looks at the second team's
    // loss marker.
    const engine::Rect lost =
        rectOf(firstWon ? quarterFinal.myUI.enableOnLoss2 : quarterFinal.myUI.enableOnLoss1);
    // The cross is sampled near the right end, 92% of the way across.
    const Color cross = pixelAt(picture, {lost.x + lost.width * 0.92f, lost.y + lost.height * 0.5f});
    EXPECT_GT(cross.r, cross.g + 0.3f) << "red cross";
  }
  // The field starts at -1 and a negative index means no opponent, so this confirms that a
  // semi-final opponent was found.
  EXPECT_GE(semiFinalist, 0);
}

}  // namespace
