/*
 * Tests the player that runs named clips on a figure: event timing, wrap modes, cross-fades,
 * seeking and cloning. Each test adds clips and events, starts one with play or crossFade and
 * steps whole frames, usually of 1/60 s. Results are read from three places: the bone's height for
 * the pose, the clip's state for time and weight, and the event log for what fired and when. Tests
 * that count frames exactly settle the world for one frame before they start a clip.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AnimationClip;
using engine::ClipEvent;
using engine::ClipPlayer;
using engine::Vector3;
using engine::WrapMode;
using testing_support::TestWorld;

// Receives clip events as a reflected operation and notes the frame each came in.
class EventLog : public engine::Behaviour {
 public:
  // Runs in step with frames: entry i of both lists belongs to the same call.
  std::vector<std::string> calls;
  std::vector<long long> frames;

  void Kick() { note("Kick"); }
  void Say(std::string word) { note(word); }

  // Clip events name their operation as text, so the names registered here must match those used
  // in the events. Say also takes the event's argument.
  static void reflect(engine::TypeBuilder<EventLog>& t) {
    t.base<engine::Behaviour>().operation("Kick", &EventLog::Kick).operation("Say", &EventLog::Say);
  }

 private:
  void note(const std::string& what) {
    calls.push_back(what);
    frames.push_back(gameObject().world().time().frameCount());
  }
};

// A clip that keys the height of the bone "Bone" from `from` to `to` over its length.
std::shared_ptr<AnimationClip> liftClip(const std::string& name, float length, float from, float to,
                                        WrapMode wrap = WrapMode::Once) {
  auto clip = std::make_shared<AnimationClip>(name, length, wrap);
  // Keys at both ends make the height a measure of time: from 0 to 2 over 1 s, a height of 1 means
  // 0.5 s.
  clip->track("Bone").positions = {{0.0f, {0, from, 0}}, {length, {0, to, 0}}};
  return clip;
}

// A figure with one bone, a clip player and an event log, at 60 frames a second.
class ClipPlayerTest : public ::testing::Test {
 protected:
  ClipPlayerTest()
      : figure(test.create("Figure")),
        bone(test.create("Bone").transform()),
        player(figure.addComponent<ClipPlayer>()),
        events(figure.addComponent<EventLog>()) {
    // The bone has to hang below the figure under the name its clips use, or they would move
    // nothing.
    bone.setParent(&figure.transform());
  }

  // Runs frames until the next one starts, so that what is played now advances from that frame on.
  void settle() { test.step(); }

  TestWorld test;
  engine::GameObject& figure;
  engine::Transform& bone;
  ClipPlayer& player;
  EventLog& events;
};

// Each frame adds 1.5/60 = 0.025 s of clip time, so 16 frames reach 0.4 s. The 40 frames after
// that run past the clip's end and must not fire the event again.
TEST_F(ClipPlayerTest, AnEventFiresOnceOnTheFrameItsTimeIsReached) {
  player.addClip("shoot", 1.0f).setSpeed(1.5f);
  player.addEvent("shoot", ClipEvent{0.4f, "Kick"});
  settle();
  const long long start = test.time().frameCount();
  player.play("shoot");
  test.step(15);
  EXPECT_TRUE(events.calls.empty()) << "15 frames at speed 1.5 reach 0.375 s";
  test.step();
  ASSERT_EQ(events.calls.size(), 1u);
  EXPECT_EQ(events.frames[0], start + 16) << "0.4 s of clip time at 1.5 x 1/60 s per frame";
  test.step(40);
  EXPECT_EQ(events.calls.size(), 1u);
}

TEST_F(ClipPlayerTest, AFrameThatJumpsPastTwoEventsFiresBothInOrder) {
  player.addClip("combo", 1.0f);
  // The later event is added first, so the order of the calls has to come from the event times.
  player.addEvent("combo", ClipEvent{0.3f, "Say", std::string("second")});
  player.addEvent("combo", ClipEvent{0.1f, "Say", std::string("first")});
  settle();
  test.setFrameSeconds(0.32);
  player.play("combo");
  test.step();
  EXPECT_EQ(events.calls, (std::vector<std::string>{"first", "second"}));
  // Brings the total to 1.28 s, past the end of the clip, without a repeat.
  test.step(3);
  EXPECT_EQ(events.calls.size(), 2u);
}

// One frame covers more than two passes of the 0.1 s clip, so the events of every pass in between
// must be counted and not just those of the last.
TEST_F(ClipPlayerTest, ALoopingClipFiresItsEventsOncePerPassEvenWhenAFrameSpansTwo) {
  player.addClip("step", 0.1f, WrapMode::Loop);
  player.addEvent("step", ClipEvent{0.05f, "Kick"});
  settle();
  test.setFrameSeconds(0.26);
  player.play("step");
  test.step();
  EXPECT_EQ(events.calls.size(), 3u) << "0.26 s covers the events at 0.05, 0.15 and 0.25";
  test.step();
  EXPECT_EQ(events.calls.size(), 5u) << "and 0.26 s more those at 0.35 and 0.45";
}

// Time 0 is where the clip already stands when it starts, so the first frame has to include its
// starting point when it looks for events.
TEST_F(ClipPlayerTest, AnEventAtTheStartFiresOnTheFirstFrame) {
  player.addClip("wave", 0.5f);
  player.addEvent("wave", ClipEvent{0.0f, "Kick"});
  settle();
  player.play("wave");
  test.step();
  EXPECT_EQ(events.calls.size(), 1u);
}

TEST_F(ClipPlayerTest, ACallbackEventRunsInsteadOfAnOperation) {
  int called = 0;
  // The event has both an operation name and a callback; the callback must run and the log stay
  // empty.
  player.addClip("pass", 1.0f).addEvent(ClipEvent{0.5f, "Kick", {}, [&] { ++called; }});
  settle();
  player.play("pass");
  test.step(40);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(events.calls.empty());
}

TEST_F(ClipPlayerTest, OnceStopsAtItsEndLoopGoesOnAndHoldKeepsTheLastPose) {
  player.addClip(liftClip("once", 1.0f, 0.0f, 2.0f, WrapMode::Once));
  settle();
  player.play("once");
  // One frame short of the end, so that the next step shows the exact frame on which the clip
  // stops.
  test.step(59);
  EXPECT_TRUE(player.isPlaying("once"));
  test.step();
  EXPECT_FALSE(player.isPlaying("once"));
  EXPECT_FALSE(player.isPlaying());
  EXPECT_FLOAT_EQ(bone.localPosition().y, 2.0f) << "the end pose stays";
  // Stopping rewinds the clip's time but leaves the bone where the last frame put it.
  EXPECT_EQ(player.clip("once")->time(), 0.0f);

  player.addClip(liftClip("loop", 1.0f, 0.0f, 2.0f, WrapMode::Loop));
  player.play("loop");
  test.step(90);
  EXPECT_TRUE(player.isPlaying("loop"));
  // The normalised time of a loop goes on counting passes: 90 frames give 1.5, and the pose is
  // that of 0.5.
  EXPECT_NEAR(player.clip("loop")->normalizedTime(), 1.5f, 1e-4f);
  EXPECT_NEAR(bone.localPosition().y, 1.0f, 1e-3f);

  player.addClip(liftClip("hold", 1.0f, 0.0f, 2.0f, WrapMode::Hold));
  player.play("hold");
  test.step(120);
  EXPECT_TRUE(player.isPlaying("hold"));
  // A held clip counts as playing long after its end, with its time capped at 1.
  EXPECT_FLOAT_EQ(player.clip("hold")->normalizedTime(), 1.0f);
  EXPECT_FLOAT_EQ(bone.localPosition().y, 2.0f);
}

// One clip keeps the bone at 0 and the other at 1, so the height equals the weight of the second.
// The fade of 0.5 s takes 30 frames: 15 of them give 0.5, 21 give 21/30 = 0.7 and 30 finish it.
TEST_F(ClipPlayerTest, CrossFadeBlendsTheWeightsLinearlyOverTheFade) {
  player.addClip(liftClip("low", 1.0f, 0.0f, 0.0f, WrapMode::Loop));
  player.addClip(liftClip("high", 1.0f, 1.0f, 1.0f, WrapMode::Loop));
  player.play("low");
  settle();
  player.crossFade("high", 0.5f);
  test.step(15);
  EXPECT_NEAR(player.clip("high")->weight(), 0.5f, 1e-4f);
  EXPECT_NEAR(player.clip("low")->weight(), 0.5f, 1e-4f);
  EXPECT_NEAR(bone.localPosition().y, 0.5f, 1e-4f);
  // Asked again every frame, as a walk-or-run choice is, the fade runs on rather than restarting.
  for (int i = 0; i < 6; ++i) {
    player.crossFade("high", 0.5f);
    test.step();
  }
  EXPECT_NEAR(player.clip("high")->weight(), 0.7f, 1e-4f);
  EXPECT_NEAR(bone.localPosition().y, 0.7f, 1e-4f);
  test.step(9);
  EXPECT_FLOAT_EQ(player.clip("high")->weight(), 1.0f);
  EXPECT_FALSE(player.isPlaying("low")) << "a clip faded out stops";
  EXPECT_FLOAT_EQ(bone.localPosition().y, 1.0f);
}

// Playing a clip that already runs leaves it at 30/60 = 0.5 s; stopping it is what sets the time
// back to 0.
TEST_F(ClipPlayerTest, PlayStopsTheOthersButDoesNotRewindAPlayingClip) {
  player.addClip("a", 1.0f, WrapMode::Loop);
  player.addClip("b", 1.0f, WrapMode::Loop);
  player.play("a");
  player.play("b");
  test.step(30);
  player.play("b");
  EXPECT_FALSE(player.isPlaying("a"));
  EXPECT_NEAR(player.clip("b")->time(), 0.5f, 1e-4f);
  player.stop("b");
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(player.clip("b")->time(), 0.0f);
}

// The clip rises by 1 in 1 s, so its height equals its time. At speed 0 it still counts as playing
// and keeps applying the pose at 0.1.
TEST_F(ClipPlayerTest, SpeedZeroHoldsThePose) {
  player.addClip(liftClip("throw", 1.0f, 0.0f, 1.0f)).setSpeed(0.0f);
  player.play("throw");
  player.clip("throw")->setTime(0.1f);
  test.step(30);
  EXPECT_TRUE(player.isPlaying("throw"));
  EXPECT_FLOAT_EQ(player.clip("throw")->time(), 0.1f);
  EXPECT_NEAR(bone.localPosition().y, 0.1f, 1e-6f);
}

TEST_F(ClipPlayerTest, SettingTheTimeSkipsTheEventsBeforeIt) {
  player.addClip("tackle", 1.0f);
  player.addEvent("tackle", ClipEvent{0.2f, "Say", std::string("early")});
  player.addEvent("tackle", ClipEvent{0.5f, "Say", std::string("release")});
  settle();
  player.play("tackle");
  // Half of a 1 s clip is 0.5 s, exactly the time of the second event. The jump passes over 0.2
  // without firing it, while the event at the new time is still to come.
  player.clip("tackle")->setNormalizedTime(0.5f);
  EXPECT_FLOAT_EQ(player.clip("tackle")->time(), 0.5f);
  test.step();
  EXPECT_EQ(events.calls, (std::vector<std::string>{"release"}))
      << "an event right at the new time still fires";
}

TEST_F(ClipPlayerTest, AHandlerMayPlayAnotherClip) {
  player.addClip("first", 0.5f);
  player.addClip("second", 0.5f);
  // The handler starts another clip while the player is still dealing with the first one's events,
  // and on the very frame on which the first clip ends. The player has to cope with its clips
  // changing at that point.
  player.addEvent("first", ClipEvent{0.5f, {}, {}, [&] { player.play("second"); }});
  settle();
  player.play("first");
  test.step(30);
  EXPECT_TRUE(player.isPlaying("second"));
  EXPECT_FALSE(player.isPlaying("first"));
}

// Asking for an unknown clip five times returns false each time but logs one line, and the clip
// that was running goes on.
TEST_F(ClipPlayerTest, AMissingClipIsReportedOnceAndChangesNothing) {
  player.addClip("rest", 1.0f, WrapMode::Loop);
  player.play("rest");
  engine::log::Capture log;
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(player.crossFade("runtired", 0.3f));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains(engine::log::Level::Warning, "Clip player on 'Figure' has no clip 'runtired'"));
  EXPECT_TRUE(player.isPlaying("rest"));
}

TEST_F(ClipPlayerTest, ACloneAnimatesItsOwnBones) {
  player.addClip(liftClip("rise", 1.0f, 0.0f, 1.0f, WrapMode::Hold));
  player.play("rise");
  test.step(30);
  // Cloned half-way up. The 60 frames that follow are a whole clip length, enough for the copy to
  // reach the top whether it goes on from there or starts again.
  engine::GameObject& copy = test.world().clone(figure);
  test.step(60);
  // Looked up below the copy, so the check reads the copy's own bone and not the original's.
  engine::Transform* copiedBone = copy.transform().find("Bone");
  ASSERT_TRUE(copiedBone);
  EXPECT_FLOAT_EQ(copiedBone->localPosition().y, 1.0f);
  EXPECT_FLOAT_EQ(bone.localPosition().y, 1.0f);
}

}  // namespace
