/*
 * Checks the match clock and the score line: the text they show, the pace of the clock for a match
 * length, and what the director does at minutes 51 and 61. The pure functions are tested by direct
 * calls; the rest runs a MatchWorld frame by frame and compares the clock with the time played. A
 * stored match length is written after the world is built but before its first frame, which is
 * early enough for the clock to use it.
 */
#include "football/match/ScorerTimeHUD.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "football/match/ScoreHUD.h"
#include "tests/football/match/MatchWorld.h"
#include "tests/shell/TraceLog.h"

namespace football_test {
namespace {

TEST(ClockTest, SplitsAndFormatsClockSeconds) {
  struct Case {
    float clockSeconds;
    const char* shown;
  };
  // Seconds are cut off, not rounded: 3059.99 still reads 50:59. Minutes run on past 59 and 99
  // without hours, and 425 is 7 * 60 + 5.
  for (const Case& c : std::vector<Case>{{0.0f, "00:00"},
                                         {425.0f, "07:05"},
                                         {3059.99f, "50:59"},
                                         {3060.0f, "51:00"},
                                         {3660.0f, "61:00"},
                                         {6000.0f, "100:00"}}) {
    int minutes = 0;
    int seconds = 0;
    football::ScorerTimeHUD::split(c.clockSeconds, minutes, seconds);
    EXPECT_EQ(football::ScorerTimeHUD::format(minutes, seconds), c.shown) << c.clockSeconds;
  }
  // Both rates fit 180 divided by the match length: 180 / 5 = 36 and 180 / 3 = 60 clock seconds
  // for each second played.
  EXPECT_FLOAT_EQ(football::ScorerTimeHUD::clockRate(5), 36.0f);
  EXPECT_FLOAT_EQ(football::ScorerTimeHUD::clockRate(3), 60.0f);
}

// The director and the clock alone: no ball, no players, nothing that could leave open play.
class OpenPlayClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    finalSound_ = engine::AudioClip::fromFloat("final", 8000, 1, std::vector<float>(800, 0.1f));
    world_.director->finalSound = finalSound_;
    world_.test.step();
  }

  // Game seconds of open play since the first frame, when the clock started.
  double openPlay() { return world_.test.time().time(); }

  MatchWorld world_{false};
  std::shared_ptr<engine::AudioClip> finalSound_;
};

TEST_F(OpenPlayClockTest, ShowsMinuteFiftyOneAfter85SecondsAndStartsTheFinalSound) {
  ASSERT_FALSE(engine::PreferenceStore::global().hasKey("TimeMatch"));
  EXPECT_EQ(world_.clock->timeMatchOptions, 5);
  // The limit of 90 s ends the loop if the clock does not get there. At 36 clock seconds a second,
  // 51 minutes take 3060 / 36 = 85 s.
  while (world_.clock->minutes < 51 && openPlay() < 90.0) {
    EXPECT_FALSE(world_.director->playedFinalSound) << world_.clock->text();
    world_.test.step();
  }
  // Sums of frame times are never exact, so "after 85 s" is within one fixed step of it.
  EXPECT_NEAR(openPlay(), 85.0, MatchWorld::kFrame);
  EXPECT_EQ(world_.clock->text(), "51:00");
  EXPECT_TRUE(world_.director->playedFinalSound);
  const auto* source = world_.director->getComponent<engine::AudioSource>();
  EXPECT_EQ(source->clip(), finalSound_);
  EXPECT_TRUE(source->loop());
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(world_.director->end);
}

TEST_F(OpenPlayClockTest, TheFinalWhistleComesAt61AfterAbout101Point7Seconds) {
  // Opened before the loop, so it is already listening when the whistle comes.
  testing_support::TraceLog trace;
  while (!world_.director->end && openPlay() < 110.0) world_.test.step();
  ASSERT_TRUE(world_.director->end);
  EXPECT_NEAR(openPlay(), 3660.0 / 36.0, MatchWorld::kFrame);
  EXPECT_EQ(world_.clock->text(), "61:00");
  const auto whistles = trace.events("final_whistle");
  ASSERT_EQ(whistles.size(), 1u);
  EXPECT_EQ(whistles[0]["minute"], 61);
  EXPECT_EQ(whistles[0]["result"], "draw");
  // The looping crowd sound ends after its current pass.
  EXPECT_FALSE(world_.director->getComponent<engine::AudioSource>()->loop());
}

TEST_F(OpenPlayClockTest, StandsStillInRestartsAndCelebrations) {
  world_.run(10.0f);
  const float before = world_.clock->timeMatch;
  EXPECT_NEAR(before, 360.0f, 1.0f);

  // Three seconds of open play would add 108 to the clock, so an unchanged value shows that it
  // stood still. The comparison can be exact because a stopped clock adds nothing.
  for (MatchState stopped : {MatchState::SAQUE_BANDA, MatchState::CORNER, MatchState::SAQUE_PUERTA_SACANDO,
                             MatchState::PRE_GOAL, MatchState::GOAL}) {
    // A long delay holds the director in the state, as a trigger's delay does.
    world_.director->timeToChangeState = 1000.0f;
    world_.director->state = stopped;
    world_.run(3.0f);
    EXPECT_EQ(world_.clock->timeMatch, before) << CoreGame::stateName(stopped);
  }

  // The delay set in the loop has to go too, or it would still be pending when play resumes.
  world_.director->timeToChangeState = 0.0f;
  world_.director->state = MatchState::PLAYING;
  world_.run(1.0f);
  EXPECT_NEAR(world_.clock->timeMatch, before + 36.0f, 0.1f);
}

TEST(ClockOptionTest, AStoredMatchLengthChangesTheRate) {
  MatchWorld world(false);
  engine::PreferenceStore::global().setInt("TimeMatch", 3);
  const auto& label = world.clock->gameObject().addComponent<engine::Text>();
  world.run(10.0f);
  EXPECT_EQ(label.text(), "10:00");
  EXPECT_EQ(world.clock->timeMatchOptions, 3);
  EXPECT_NEAR(world.clock->timeMatch, 600.0f, 1.5f);
}

TEST(ClockOptionTest, AMatchLengthThatIsNoLengthPlaysTheDefault) {
  engine::log::Capture log;
  MatchWorld world(false);
  engine::PreferenceStore::global().setInt("TimeMatch", 0);
  world.run(1.0f);
  EXPECT_EQ(world.clock->timeMatchOptions, 5);
  // A rate found by dividing by the stored 0 would not be finite; falling back to 5 keeps that out
  // of timeMatch.
  EXPECT_TRUE(std::isfinite(world.clock->timeMatch));
  EXPECT_TRUE(log.contains(engine::log::Level::Warning,
                           "Football: the stored \"TimeMatch\" 0 is no match length; playing 5"));
}

TEST(ScoreHUDTest, ShowsBothScoresFourSpacesApart) {
  EXPECT_EQ(football::ScoreHUD::format(0, 0), "0    0");
  MatchWorld world(false);
  GameObject& object = world.test.create("Score");
  const auto& label = object.addComponent<engine::Text>();
  const auto& score = object.addComponent<football::ScoreHUD>();
  world.test.step();
  EXPECT_EQ(score.text(), "0    0");
  // The HUD takes over the scores during a step, so the new ones are read after the next frame.
  world.director->score_local = 2;
  world.director->score_visiting = 1;
  world.test.step();
  EXPECT_EQ(score.text(), "2    1");
  EXPECT_EQ(label.text(), "2    1");
}

}  // namespace
}  // namespace football_test
