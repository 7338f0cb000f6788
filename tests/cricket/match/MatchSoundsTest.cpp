/*
 * Checks how loud the bat sounds for each kind of stroke and how the sound component sets up and
 * drives its two audio sources. The volume test calls a static function and needs no world. The
 * playback test registers the generated resources, builds the component in a test world and steps
 * it once before looking at the sources.
 */
#include "cricket/match/MatchSounds.h"

#include <gtest/gtest.h>

#include <vector>

#include "art/GeneratedResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

namespace {

using cricket::HitType;
using cricket::MatchSounds;

TEST(MatchSoundsTest, TheBatCracksLouderTheBiggerTheStrokeAndNotAtAllForAMiss) {
  // Biggest stroke first.
  const std::vector<HitType> strokes = {HitType::sixLeftFront, HitType::fourRightWall, HitType::threeLeft,
                                        HitType::twoRightFielder, HitType::outRight};
  // Starts at 1 because each stroke is compared with the one before it. The comparison is strict,
  // so two neighbouring strokes with equal volumes fail.
  for (std::size_t i = 1; i < strokes.size(); ++i) {
    EXPECT_GT(MatchSounds::batVolume(strokes[i - 1]), MatchSounds::batVolume(strokes[i])) << i;
  }
  EXPECT_LE(MatchSounds::batVolume(strokes.front()), 1.0f);
  EXPECT_GT(MatchSounds::batVolume(strokes.back()), 0.0f) << "an edge is still heard";
  EXPECT_EQ(MatchSounds::batVolume(HitType::NONE), 0.0f);
}

TEST(MatchSoundsTest, TheCrowdLoopsFromTheStartAndTheEffectsPlayOnTheirOwnSource) {
  art::registerGeneratedResources();
  testing_support::TestWorld test;
  auto& sounds = test.create("Sounds").addComponent<MatchSounds>();
  test.step();
  ASSERT_EQ(sounds.transform().childCount(), 1);
  const auto* crowd = sounds.transform().child(0)->gameObject().getComponent<engine::AudioSource>();
  ASSERT_NE(crowd, nullptr);
  EXPECT_TRUE(crowd->isPlaying());
  EXPECT_TRUE(crowd->loop());
  const auto* effects = sounds.getComponent<engine::AudioSource>();
  ASSERT_NE(effects, nullptr);
  EXPECT_FALSE(effects->isPlaying());
  // The miss has to come first, while the source is still silent. After a real hit isPlaying()
  // could already be true and would prove nothing about the miss.
  sounds.batOnBall(HitType::NONE);
  EXPECT_FALSE(effects->isPlaying()) << "a miss makes no crack";
  sounds.batOnBall(HitType::sixRightBack);
  EXPECT_TRUE(effects->isPlaying());
  EXPECT_EQ(effects->volume(), 1.0f) << "the source stays at full volume: the stroke alone sets the crack's";
}

}  // namespace
