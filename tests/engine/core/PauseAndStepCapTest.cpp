#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::PauseHolder;
using testing_support::TestWorld;

class FixedCounter : public engine::Behaviour {
 public:
  int fixedSteps = 0;
  void onFixedStep() override { ++fixedSteps; }
};

// The game writes the time scale as it plays; none of its writes lifts the runtime's pause, and the
// last one applies once the pause ends.
TEST(PauseTest, GameWritesToTheTimeScaleNeitherLiftNorLoseThePause) {
  TestWorld test(0.1);
  FixedCounter& counter = test.create().addComponent<FixedCounter>();
  test.step();
  test.time().setPaused(true);
  const double pausedAt = test.time().time();
  const int stepsAtPause = counter.fixedSteps;
  for (float written : {1.0f, 0.6f, 5.0f, 0.5f}) {
    test.time().setTimeScale(written);
    test.step();
  }
  EXPECT_TRUE(test.time().isPaused());
  EXPECT_DOUBLE_EQ(test.time().time(), pausedAt);
  EXPECT_FLOAT_EQ(test.time().deltaTime(), 0.0f);
  EXPECT_EQ(counter.fixedSteps, stepsAtPause);
  EXPECT_FLOAT_EQ(test.time().timeScale(), 0.5f) << "the game's scale is kept for after the pause";

  test.time().setPaused(false);
  test.step();
  EXPECT_FLOAT_EQ(test.time().deltaTime(), 0.05f);
  EXPECT_NEAR(test.time().time(), pausedAt + 0.05, 1e-6);
}

// Each holder lets go on its own; a scene load lets go of the game's pause only and starts at scale 1.
TEST(PauseTest, HoldersAreIndependentAndASceneLoadLiftsOnlyTheGamesPause) {
  TestWorld test;
  test.world().scenes().add(0, "Next", [](engine::World&) {});
  engine::Time& time = test.time();
  time.setPaused(true, PauseHolder::Game);
  time.setPaused(true, PauseHolder::Application);
  time.setPaused(false, PauseHolder::Application);
  EXPECT_TRUE(time.isPaused()) << "restoring the window keeps the player's pause";
  time.setPaused(true, PauseHolder::Application);
  time.setTimeScale(0.25f);

  test.world().loadScene("Next");
  test.step();
  EXPECT_FALSE(time.isPaused(PauseHolder::Game));
  EXPECT_TRUE(time.isPaused(PauseHolder::Application)) << "the window is still minimised";
  EXPECT_FLOAT_EQ(time.timeScale(), 1.0f);
  time.setPaused(false, PauseHolder::Application);
  EXPECT_FALSE(time.isPaused());
  EXPECT_FLOAT_EQ(time.effectiveTimeScale(), 1.0f);
}

struct StepCapCase {
  const char* what;
  double frameSeconds;
  float timeScale;
  int expectedSteps;
};

class FixedStepCapTest : public ::testing::TestWithParam<StepCapCase> {};

// A frame runs the steps it owes up to the cap; a longer backlog is dropped once, logged once, and the
// frames after it run what they owe again.
TEST_P(FixedStepCapTest, AFrameRunsAtMostTheCapAndDropsTheRest) {
  const StepCapCase& c = GetParam();
  TestWorld test(0.0);
  FixedCounter& counter = test.create().addComponent<FixedCounter>();
  test.step();
  test.setFrameSeconds(c.frameSeconds);
  test.time().setTimeScale(c.timeScale);
  engine::log::Capture capture;
  counter.fixedSteps = 0;
  test.step();
  EXPECT_EQ(counter.fixedSteps, c.expectedSteps) << c.what;
  test.step(3);
  EXPECT_LE(counter.fixedSteps, 4 * test.time().maximumFixedStepsPerFrame()) << c.what;
  std::size_t warnings = 0;
  for (const auto& line : capture.lines()) warnings += line.level == engine::log::Level::Warning;
  EXPECT_EQ(warnings, c.expectedSteps == test.time().maximumFixedStepsPerFrame() ? 1u : 0u) << c.what;

  test.time().setTimeScale(1.0f);
  test.setFrameSeconds(0.1);
  counter.fixedSteps = 0;
  test.step();
  EXPECT_EQ(counter.fixedSteps, 5) << c.what << ": no debt is carried into later frames";
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FixedStepCapTest,
    ::testing::Values(StepCapCase{"a largest frame at scale 1 runs in full", 1.0 / 3.0, 1.0f, 16},
                      StepCapCase{"fast-forward at a smooth frame rate runs in full", 1.0 / 60.0, 5.0f, 4},
                      StepCapCase{"a stall at fast-forward is capped", 1.0 / 3.0, 5.0f, 20},
                      StepCapCase{"a huge scale is capped", 1.0 / 60.0, 1000.0f, 20}));

}  // namespace
