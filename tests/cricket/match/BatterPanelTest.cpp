/*
 * Drives a batter's card line through its setters and reads the outcome back from the texts wired
 * into it. Counts and texts are checked apart, because a line with no texts must still count. The
 * strike rate is derived from runs and balls, so the case of no balls faced gets its own check.
 */
#include <gtest/gtest.h>

#include <string>

#include "cricket/match/BatterPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

using cricket::BatterPanel;

// A card line with a text for each of its figures.
class BatterPanelTest : public ::testing::Test {
 protected:
  BatterPanelTest() : panel(test.create("Line").addComponent<BatterPanel>()) {
    for (engine::Ref<engine::Text>* field : {&panel.tName, &panel.tOutReason, &panel.tRuns, &panel.tBalls,
                                             &panel.tSR, &panel.tFours, &panel.tSixes, &panel.tFOW}) {
      // Starting from "unset" exposes a text that the panel never writes.
      auto& text = test.create("Text").addComponent<engine::Text>("unset");
      *field = &text;
    }
  }
  static std::string shown(const engine::Ref<engine::Text>& text) { return text->text(); }

  // Declared before panel, since the constructor creates panel inside this world and members are
  // initialised in declaration order.
  testing_support::TestWorld test;
  BatterPanel& panel;
};

TEST_F(BatterPanelTest, CountersWriteTheirTextsAndTheStrikeRateFollowsRunsAndBalls) {
  struct Case {
    int runs;
    int balls;
    const char* strikeRate;
    const char* ballsShown;
  };
  const Case cases[] = {
      {7, 3, "233.33", "(3)"}, {0, 4, "0.00", "(4)"}, {10, 1, "1,000.00", "(1)"}, {1, 30, "3.33", "(30)"}};
  for (const Case& c : cases) {
    panel.Reset();
    // Balls go first: Reset leaves the count at zero, and SetRuns does not touch the strike rate
    // while no balls are faced.
    panel.SetBalls(c.balls);
    panel.SetRuns(c.runs);
    EXPECT_EQ(shown(panel.tSR), c.strikeRate) << c.runs << " from " << c.balls;
    EXPECT_EQ(shown(panel.tRuns), std::to_string(c.runs));
    EXPECT_EQ(shown(panel.tBalls), c.ballsShown);
  }
  panel.SetFours(2);
  panel.SetSixes(1);
  panel.SetFallOfWicket(57);
  EXPECT_EQ(shown(panel.tFours), "2");
  EXPECT_EQ(shown(panel.tSixes), "1");
  EXPECT_EQ(shown(panel.tFOW), "57");
  EXPECT_EQ(panel.Fours(), 2);
  EXPECT_EQ(panel.Sixes(), 1);
}

TEST_F(BatterPanelTest, ResetZeroesTheLineButKeepsTheNameAndNoBallsKeepsTheStrikeRate) {
  panel.tName->setText("V.Rao");
  panel.tOutReason->setText("Bowled by K.Iyer");
  panel.SetBalls(6);
  panel.SetRuns(9);
  panel.SetFours(1);
  panel.Reset();
  EXPECT_EQ(shown(panel.tName), "V.Rao");
  EXPECT_EQ(shown(panel.tOutReason), "");
  // Reset writes a bare "0", unlike the computed rate of 0 from 4, which shows as "0.00".
  EXPECT_EQ(shown(panel.tSR), "0");
  for (const auto* text : {&panel.tRuns, &panel.tFours, &panel.tSixes, &panel.tFOW})
    EXPECT_EQ(shown(*text), "0");
  EXPECT_EQ(shown(panel.tBalls), "(0)");
  EXPECT_EQ(panel.Runs() + panel.Balls() + panel.Fours() + panel.Sixes(), 0);
  panel.SetRuns(4);
  EXPECT_EQ(shown(panel.tSR), "0") << "no balls faced: the strike rate is left as it was";
}

TEST_F(BatterPanelTest, ALineWithoutTextsStillCounts) {
  auto& bare = test.create("Bare").addComponent<BatterPanel>();
  bare.SetBalls(2);
  bare.SetRuns(3);
  bare.Reset();
  EXPECT_EQ(bare.Runs(), 0);
}

}  // namespace
