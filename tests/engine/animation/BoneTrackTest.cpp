/*
 * Tests the data under the animation players: sampling of a bone's position and rotation keys, and
 * the checks a clip makes on its length and events.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"

namespace {

using engine::BoneTrack;
using engine::Quaternion;
using engine::Vector3;

TEST(BoneTrackTest, InterpolatesBetweenKeysAndHoldsTheEnds) {
  // The keys are unevenly spaced. Time 2 is half-way between the keys at 1 and 3, so y is half of
  // 4.
  BoneTrack track{"Arm", {{0.0f, {0, 0, 0}}, {1.0f, {2, 0, 0}}, {3.0f, {2, 4, 0}}}, {}};
  EXPECT_EQ(*track.positionAt(-1.0f), Vector3(0, 0, 0));
  EXPECT_EQ(*track.positionAt(0.25f), Vector3(0.5f, 0, 0));
  EXPECT_EQ(*track.positionAt(2.0f), Vector3(2, 2, 0));
  EXPECT_EQ(*track.positionAt(9.0f), Vector3(2, 4, 0));
  // A track without keys of one kind returns an empty result rather than a default pose.
  EXPECT_FALSE(track.rotationAt(0.5f));
}

TEST(BoneTrackTest, RotationsTurnTheShortWayAtAnEvenRate) {
  BoneTrack track{"Head", {}, {{0.0f, Quaternion::identity()}, {1.0f, Quaternion::euler(0, 90, 0)}}};
  EXPECT_NEAR(Quaternion::angle(*track.rotationAt(0.5f), Quaternion::euler(0, 45, 0)), 0.0f, 0.05f);
  EXPECT_FALSE(track.positionAt(0.5f));
}

TEST(AnimationClipTest, EventsKeepTimeOrderAndOnesPastTheEndAreReported) {
  engine::AnimationClip clip("pass", 1.0f);
  // Added out of order, with B and C at the same time; those two must keep the order in which they
  // were added.
  clip.addEvent({0.6f, "B"});
  clip.addEvent({0.2f, "A"});
  clip.addEvent({0.6f, "C"});
  ASSERT_EQ(clip.events().size(), 3u);
  EXPECT_EQ(clip.events()[0].operation, "A");
  EXPECT_EQ(clip.events()[1].operation, "B");
  EXPECT_EQ(clip.events()[2].operation, "C");
  // The capture starts after the valid events, so the one line counted belongs to the event at 1.5
  // s in a clip of 1 s.
  engine::log::Capture log;
  clip.addEvent({1.5f, "Late"});
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(AnimationClipTest, ANonPositiveLengthIsBadData) {
  // Must come before the clip, because the constructor itself reports the bad length and replaces
  // it with the shortest one allowed.
  engine::log::Capture log;
  engine::AnimationClip clip("empty", 0.0f);
  EXPECT_FLOAT_EQ(clip.length(), engine::AnimationClip::kShortestLength);
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
