/*
 * Checks the game clock and the work that hangs on it: fixed steps, pausing, coroutines and calls
 * scheduled by delay. Each test drives a world frame by frame with a chosen frame length, so time
 * passes only when it steps and results can be worked out by hand. Real time keeps running at
 * scale zero, game time does not. Routines and scheduled calls belong to a component and end with
 * its object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::PauseHolder;
using testing_support::TestWorld;

class FixedCounter : public engine::Behaviour {
 public:
  int fixedSteps = 0;
  void onFixedStep() override { ++fixedSteps; }
};

struct FixedStepCase {
  float timeScale;
  int expectedPerRealSecond;
};

// Runs the same test for each time scale in the list below.
class FixedStepTest : public ::testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedStepTest, FixedStepsFollowGameTime) {
  TestWorld test;
  FixedCounter& counter = test.create().addComponent<FixedCounter>();
  test.time().setTimeScale(GetParam().timeScale);
  test.step();  // start
  // Drops any step from the starting frame, so only the ten measured seconds count.
  counter.fixedSteps = 0;
  test.stepRealSeconds(10.0);
  // The tolerance allows about one step more or less over the ten seconds. At scale 0.1 that is 50
  // steps, or 5 per second.
  EXPECT_NEAR(counter.fixedSteps / 10.0, GetParam().expectedPerRealSecond, 0.11);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, FixedStepTest,
                         ::testing::Values(FixedStepCase{1.0f, 50}, FixedStepCase{0.1f, 5},
                                           FixedStepCase{0.0f, 0}));

TEST(TimeTest, TinyTimeScaleNeitherStallsNorOverflows) {
  TestWorld test;
  test.time().setTimeScale(0.000001f);
  test.step(10000);
  // Each frame adds only about 1.7e-8 s, which must not be lost; the sum is about 0.00017 s of
  // game time for 167 s of real time.
  EXPECT_GT(test.time().time(), 0.0);
  EXPECT_LT(test.time().time(), 0.001);
  EXPECT_EQ(test.time().frameCount(), 10000);
  EXPECT_NEAR(test.time().realTimeSinceStartup(), 10000.0 / 60.0, 1e-6);
}

TEST(TimeTest, FrameTimeIsCappedThenScaled) {
  TestWorld test(2.0);
  test.time().setMaximumDeltaTime(0.25f);
  test.time().setTimeScale(0.5f);
  test.step();
  // The 2 s frame is cut to 0.25 s and then halved to 0.125 s. The unscaled delta shows the cut
  // value, while real time counts the full 2 s.
  EXPECT_FLOAT_EQ(test.time().deltaTime(), 0.125f);
  EXPECT_FLOAT_EQ(test.time().unscaledDeltaTime(), 0.25f);
  EXPECT_DOUBLE_EQ(test.time().realTimeSinceStartup(), 2.0);
}

// The game writes the time scale as it plays; none of its writes lifts the runtime's pause, and the
// last one applies once the pause ends.
TEST(PauseTest, GameWritesToTheTimeScaleNeitherLiftNorLoseThePause) {
  TestWorld test(0.1);
  FixedCounter& counter = test.create().addComponent<FixedCounter>();
  test.step();
  test.time().setPaused(true);
  const double pausedAt = test.time().time();
  const int stepsAtPause = counter.fixedSteps;
  // A frame runs after each write, so a write that ended the pause would show up as moved time or
  // extra fixed steps.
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
  // The first frame after the pause uses the last scale written: 0.1 s times 0.5.
  EXPECT_FLOAT_EQ(test.time().deltaTime(), 0.05f);
  EXPECT_NEAR(test.time().time(), pausedAt + 0.05, 1e-6);
}

// Each holder lets go on its own; a scene load lets go of the game's pause only and starts at scale 1.
TEST(PauseTest, HoldersAreIndependentAndASceneLoadLiftsOnlyTheGamesPause) {
  TestWorld test;
  // The scene is empty; only the act of loading it matters here.
  test.world().scenes().add(0, "Next", [](engine::World&) {});
  engine::Time& time = test.time();
  time.setPaused(true, PauseHolder::Game);
  time.setPaused(true, PauseHolder::Application);
  time.setPaused(false, PauseHolder::Application);
  EXPECT_TRUE(time.isPaused()) << "restoring the window keeps the player's pause";
  time.setPaused(true, PauseHolder::Application);
  // A scale other than 1 is set first, so the check after the load proves a reset.
  time.setTimeScale(0.25f);

  test.world().loadScene("Next");
  // The results of the load are read after a frame has run.
  test.step();
  EXPECT_FALSE(time.isPaused(PauseHolder::Game));
  EXPECT_TRUE(time.isPaused(PauseHolder::Application)) << "the window is still minimised";
  EXPECT_FLOAT_EQ(time.timeScale(), 1.0f);
  time.setPaused(false, PauseHolder::Application);
  EXPECT_FALSE(time.isPaused());
  EXPECT_FLOAT_EQ(time.effectiveTimeScale(), 1.0f);
}

// One long frame to try; expectedSteps is the number of fixed steps that this single frame runs.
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
  // Frames of zero length let the component start without building up any time towards a fixed
  // step.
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
  // The counter was not reset, so it covers the measured frame and three more, four in all, each
  // under the cap.
  EXPECT_LE(counter.fixedSteps, 4 * test.time().maximumFixedStepsPerFrame()) << c.what;
  std::size_t warnings = 0;
  for (const auto& line : capture.lines()) warnings += line.level == engine::log::Level::Warning;
  // A case whose expected steps equal the cap is taken as a capped one. It must warn once over all
  // four frames, even if each of them went over.
  EXPECT_EQ(warnings, c.expectedSteps == test.time().maximumFixedStepsPerFrame() ? 1u : 0u) << c.what;

  test.time().setTimeScale(1.0f);
  test.setFrameSeconds(0.1);
  counter.fixedSteps = 0;
  test.step();
  // At 50 steps per second of game time, 0.1 s owes exactly 5.
  EXPECT_EQ(counter.fixedSteps, 5) << c.what << ": no debt is carried into later frames";
}

// With a step of 0.02 s, the frames owe 16.7, 4.2, 83 and 833 steps. The first two run their whole
// steps, the last two stop at 20.
INSTANTIATE_TEST_SUITE_P(
    Frames, FixedStepCapTest,
    ::testing::Values(StepCapCase{"a largest frame at scale 1 runs in full", 1.0 / 3.0, 1.0f, 16},
                      StepCapCase{"fast-forward at a smooth frame rate runs in full", 1.0 / 60.0, 5.0f, 4},
                      StepCapCase{"a stall at fast-forward is capped", 1.0 / 3.0, 5.0f, 20},
                      StepCapCase{"a huge scale is capped", 1.0 / 60.0, 1000.0f, 20}));

// Runs routines handed to it; exposes startRoutine for the tests.
class RoutineOwner : public engine::Behaviour {
 public:
  using engine::Behaviour::startRoutine;
};

// The flag is held by reference across the wait, so the caller's variable must outlive the
// routine.
engine::Routine waitGame(double t, bool& done) {
  co_await engine::seconds(t);
  done = true;
}

// Same as waitGame but measured in real time, which the time scale does not touch.
engine::Routine waitReal(double t, bool& done) {
  co_await engine::realSeconds(t);
  done = true;
}

TEST(RoutineTest, GameTimeRoutinesHoldAtTimeScaleZeroWhileRealTimeOnesRun) {
  TestWorld test;
  RoutineOwner& owner = test.create().addComponent<RoutineOwner>();
  bool gameDone = false;
  bool realDone = false;
  owner.startRoutine(waitGame(0.5, gameDone));
  owner.startRoutine(waitReal(0.5, realDone));
  test.time().setTimeScale(0.0f);
  // Ten times the wait passes, enough for the real-time routine, while game time stands still.
  test.stepRealSeconds(5.0);
  EXPECT_TRUE(realDone);
  EXPECT_FALSE(gameDone);
  test.time().setTimeScale(1.0f);
  // Slightly more than the 0.5 s wait, so the result does not hang on the exact frame where it
  // ends.
  test.stepRealSeconds(0.55);
  EXPECT_TRUE(gameDone);
}

// Logs after each kind of wait, so the log shows the order of resuming. The condition turns true
// on its third poll, which proves that it is asked repeatedly.
engine::Routine sequence(std::vector<std::string>& log) {
  log.push_back("begin");
  co_await engine::nextFrame();
  log.push_back("next-frame");
  co_await engine::endOfFrame();
  log.push_back("end-of-frame");
  int polls = 0;
  co_await engine::until([&] { return ++polls == 3; });
  log.push_back("until");
}

// Waiting on another routine starts it at once and resumes this one only after it has finished.
engine::Routine parent(std::vector<std::string>& log) {
  log.push_back("parent");
  co_await sequence(log);
  log.push_back("parent-after-child");
}

TEST(RoutineTest, AwaitersResumeAtTheirStagesAndChildrenFinishFirst) {
  TestWorld test;
  RoutineOwner& owner = test.create().addComponent<RoutineOwner>();
  std::vector<std::string> log;
  owner.startRoutine(parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent", "begin"}))
      << "a routine runs at once up to its first wait";
  // Eight frames leave room for the next-frame wait, the end-of-frame wait and three polls.
  test.step(8);
  EXPECT_EQ(log, (std::vector<std::string>{"parent", "begin", "next-frame", "end-of-frame", "until",
                                           "parent-after-child"}));
}

// Has no end of its own, so it stops only when its owner does.
engine::Routine forever(int& ticks) {
  for (;;) {
    co_await engine::nextFrame();
    ++ticks;
  }
}

TEST(RoutineTest, StopsWhenTheOwnerIsDeactivatedOrDestroyed) {
  TestWorld test;
  GameObject& object = test.create();
  RoutineOwner& owner = object.addComponent<RoutineOwner>();
  int ticks = 0;
  owner.startRoutine(forever(ticks));
  test.step(3);
  EXPECT_EQ(ticks, 3);
  object.setActive(false);
  test.step(3);
  // Switching the object back on must not revive the routine; the count stays at 3.
  object.setActive(true);
  test.step(3);
  EXPECT_EQ(ticks, 3) << "deactivation stops routines for good";

  owner.startRoutine(forever(ticks));
  // A routine started after reactivation runs normally and adds the fourth tick before the object
  // is destroyed.
  test.step();
  test.world().destroy(object);
  test.step(3);
  EXPECT_EQ(ticks, 4);
  // The world must also drop the routine itself, not merely stop resuming it.
  EXPECT_EQ(test.world().routines().count(), 0u);
}

// Registers Tick as an operation, because scheduling by name finds the method through reflection.
class Scheduled : public engine::Behaviour {
 public:
  int calls = 0;
  void Tick() { ++calls; }
  static void reflect(engine::TypeBuilder<Scheduled>& type) {
    type.base<engine::Behaviour>().operation("Tick", &Scheduled::Tick);
  }
};

TEST(ScheduledCallTest, ByNameOnceAndRepeatingAndDiesWithItsOwner) {
  TestWorld test(0.01);
  GameObject& object = test.create();
  Scheduled& s = object.addComponent<Scheduled>();
  s.invoke("Tick", 0.1f);
  EXPECT_TRUE(s.isInvoking("Tick"));
  // Nine frames make 0.09 s, just short of the delay. Two more reach 0.11 s, which avoids relying
  // on how the tenth frame's sum rounds.
  test.step(9);
  EXPECT_EQ(s.calls, 0);
  test.step(2);
  EXPECT_EQ(s.calls, 1);
  // A call that does not repeat leaves the schedule once it has run.
  EXPECT_FALSE(s.isInvoking());

  s.invokeRepeating("Tick", 0.0f, 0.05f);
  test.step(20);  // 0.2 s: calls at 0, .05, .1, .15, .2
  // Only a lower bound, since the call due at 0.2 s falls on the last frame.
  EXPECT_GE(s.calls, 5);
  s.cancelInvoke("Tick");
  const int afterCancel = s.calls;
  test.step(20);
  EXPECT_EQ(s.calls, afterCancel);

  int lambdaCalls = 0;
  // A callable can be scheduled without a name; it too must end with the component it was
  // scheduled on.
  s.invokeRepeating([&] { ++lambdaCalls; }, 0.0f, 0.01f);
  test.step(5);
  EXPECT_GT(lambdaCalls, 0);
  test.world().destroy(object);
  test.step();
  // The count is taken after the frame that follows the destruction, so a last call in that frame
  // is allowed, but none later.
  const int atDeath = lambdaCalls;
  test.step(10);
  EXPECT_EQ(lambdaCalls, atDeath);
}

TEST(ScheduledCallTest, UnknownOperationIsLoggedNotScheduled) {
  TestWorld test;
  Scheduled& s = test.create().addComponent<Scheduled>();
  engine::log::Capture capture;
  s.invoke("Nope", 0.1f);
  EXPECT_FALSE(s.isInvoking());
  // The warning comes from invoke itself, with no frame run, and names both the operation and the
  // component's type.
  EXPECT_TRUE(capture.contains(engine::log::Level::Warning, "No operation 'Nope' on Scheduled to schedule"));
}

}  // namespace
