/*
 * Tests how long each picture of an animation stays up and in what order the pictures come. A
 * SpriteRig plays a range or a list of frames, and shownOver gives back runs, each a picture with
 * the seconds it was shown; pictures keeps just the order. Expected times are multiples of one
 * frame at 18 frames a second. The pause and end tests step the world themselves and watch the
 * frame position, the picture or counters in callbacks.
 */
#include <gtest/gtest.h>

#include "tests/lib/sprites/SpriteRig.h"

namespace {

using lib::SpriteAnimation;
using sprite_tests::pictures;
using sprite_tests::SpriteRig;
using Repeat = SpriteAnimation::RepeatStyle;

constexpr double kFrame = 1.0 / 18.0;

TEST(AnimatedSpriteTimingTest, SimpleAnimationsStartOnTheirEndFrameAndWrap) {
  struct Case {
    float speed;
    Repeat repeat;
    float startFrame;
    std::vector<int> shown;
  };
  // In 8.25 frame times speed 1 shows nine pictures and speed 2, covering 16.5 frames, shows
  // seventeen. Ping-pong gives just seven runs, because the turn at 6 takes two frame times and
  // the last 3 is still held. Starting positions lie 0.49 outside the range, on the side the
  // animation enters from.
  const std::vector<Case> cases{
      {1.0f, Repeat::Loop, 2.51f, {3, 4, 5, 6, 3, 4, 5, 6, 3}},
      {-1.0f, Repeat::Loop, 6.49f, {6, 5, 4, 3, 6, 5, 4, 3, 6}},
      {1.0f, Repeat::PingPong, 2.51f, {3, 4, 5, 6, 5, 4, 3}},
      {2.0f, Repeat::Loop, 2.51f, {3, 4, 5, 6, 3, 4, 5, 6, 3, 4, 5, 6, 3, 4, 5, 6, 3}},
  };
  for (const Case& c : cases) {
    SpriteRig rig;
    rig.add("Run", 3, 6, c.repeat);
    rig.sprite->PlayAnimation("Run", 0, c.speed);
    EXPECT_FLOAT_EQ(rig.sprite->frame, c.startFrame);
    // The extra quarter frame puts the end of the measurement inside a picture instead of on a
    // change, where rounding could add or lose a run.
    const auto runs = rig.shownOver(8.25 * kFrame);
    EXPECT_EQ(pictures(runs), c.shown) << "speed " << c.speed;
  }
}

TEST(AnimatedSpriteTimingTest, PingPongHoldsEachEndFrameTwiceAsLong) {
  SpriteRig rig;
  rig.add("Swing", 3, 6, Repeat::PingPong);
  rig.sprite->PlayAnimation("Swing");
  const auto runs = rig.shownOver(12 * kFrame);
  // An eighth run means that the seventh, measured below, has ended and has its full length.
  ASSERT_GE(runs.size(), 8u);
  // runs: 3 4 5 6 5 4 3 4 ...: the 6 and the second 3 are turning points.
  EXPECT_NEAR(runs[1].second, kFrame, 0.01);
  EXPECT_NEAR(runs[3].second, 2 * kFrame, 0.01);
  EXPECT_NEAR(runs[6].second, 2 * kFrame, 0.01);
}

TEST(AnimatedSpriteTimingTest, PauseForFramesHoldsHalfASecondForNineFramesAtAnySpeed) {
  // Nine frames at 18 a second are 0.5 s. The pause must not scale with the speed, or 2.5 would
  // give 0.2 s and 0.5 a whole second.
  for (const float speed : {1.0f, 2.5f, 0.5f, -1.0f}) {
    SpriteRig rig;
    rig.add("Run", 0, 7);
    rig.sprite->PlayAnimation("Run", 0, speed);
    rig.test.step(3);
    rig.sprite->PauseForFrames(9);
    const int held = rig.shown();
    double pausedFor = 0.0;
    // The 2 second limit ends the loop if the pause never does, and the length check then fails.
    while (rig.sprite->paused && pausedFor < 2.0) {
      rig.test.step();
      pausedFor += SpriteRig::kStep;
      EXPECT_EQ(rig.shown(), held);
    }
    // A pause can only be seen to end on a step, so the measured time may be off by about one
    // step.
    EXPECT_NEAR(pausedFor, 0.5, SpriteRig::kStep * 1.5) << "speed " << speed;
  }
}

TEST(AnimatedSpriteTimingTest, PausesThatEndAndPausesThatWait) {
  SpriteRig rig;
  rig.add("Run", 0, 7);
  rig.sprite->PlayAnimation("Run");
  rig.sprite->PauseForFrames(0);
  EXPECT_FALSE(rig.sprite->paused) << "a pause of no frames would never end";
  // Without a frame count the pause has no end of its own and lasts until UnPause.
  rig.sprite->Pause();
  const float at = rig.sprite->frame;
  rig.test.step(60);
  EXPECT_TRUE(rig.sprite->paused);
  EXPECT_EQ(rig.sprite->frame, at);
  rig.sprite->UnPause();
  rig.test.step();
  EXPECT_GT(rig.sprite->frame, at);
  rig.sprite->StopAnimation();
  const float stopped = rig.sprite->frame;
  rig.test.step(30);
  EXPECT_EQ(rig.sprite->frame, stopped);
}

TEST(AnimatedSpriteTimingTest, AdvancedEntriesLastTheirLength) {
  SpriteRig rig;
  SpriteAnimation& listed = rig.add("Listed", 0, 0);
  listed.animationStyle = SpriteAnimation::AnimationStyle::Advanced;
  // Each entry is a picture and its length in frames. One round takes 1 + 2 + 1 = 4 frames, so ten
  // frames are enough to see the list start again. The range 0 to 0 given above plays no part in
  // what is shown.
  listed.complexFrames = {{1, 1.0f}, {5, 2.0f}, {2, 1.0f}};
  rig.sprite->PlayAnimation("Listed");
  const auto runs = rig.shownOver(10 * kFrame);
  ASSERT_GE(runs.size(), 5u);
  EXPECT_EQ(pictures(runs)[0], 1);
  EXPECT_EQ((std::vector<int>{runs[1].first, runs[2].first, runs[3].first, runs[4].first}),
            (std::vector<int>{5, 2, 1, 5}));
  EXPECT_NEAR(runs[1].second, 2 * kFrame, 0.01) << "1/9 s at speed 1";
  EXPECT_NEAR(runs[2].second, kFrame, 0.01);
}

TEST(AnimatedSpriteTimingTest, BrokenListedFramesNeitherCrashNorStall) {
  SpriteRig rig;
  SpriteAnimation& empty = rig.add("Empty", 0, 0);
  empty.animationStyle = SpriteAnimation::AnimationStyle::Advanced;
  SpriteAnimation& zero = rig.add("Zero", 0, 0);
  zero.animationStyle = SpriteAnimation::AnimationStyle::Advanced;
  zero.complexFrames = {{1, 0.0f}, {2, 1.0f}};
  // An empty list has no picture to check; the steps only have to return.
  rig.sprite->PlayAnimation("Empty");
  rig.test.step(20);
  rig.sprite->PlayAnimation("Zero");
  const auto runs = rig.shownOver(4 * kFrame);
  EXPECT_EQ(pictures(runs), (std::vector<int>{1, 2, 1, 2, 1})) << "a zero length lasts one frame";
}

TEST(AnimatedSpriteTimingTest, StayAtEndHoldsTheEndFrameAndKeepsReportingTheEnd) {
  SpriteRig rig;
  rig.add("Land", 3, 5, Repeat::StayAtEnd);
  int changes = 0;
  int ends = 0;
  rig.sprite->OnAnimationEnd([&] { ++ends; });
  rig.sprite->PlayAnimation("Land", 0, 1.0f, [&] { ++changes; });
  // Frames 3 to 5 take three frame times, so after 3.5 the end has been reached and the hold has
  // begun.
  rig.test.step(int(3.5 * kFrame / SpriteRig::kStep));
  EXPECT_EQ(rig.shown(), 5);
  // Cleared so that the counts cover only the hold, not the way there.
  changes = 0;
  ends = 0;
  // One second is 18 frame times, so at least 18 ends means about one or more for each frame time
  // held.
  for (int i = 0; i < int(1.0 / SpriteRig::kStep); ++i) {
    rig.test.step();
    ASSERT_EQ(rig.shown(), 5);
  }
  // The held position creeps over the end again and again, each time an end; now and then the held
  // frame also counts as shown anew.
  EXPECT_GE(ends, 18);
  EXPECT_GE(changes, 1);
}

}  // namespace
