/*
 * Plays clips through a source in a stepped test world and reads the result from isPlaying(),
 * time() and the peak of the last block the null device received. Each step is 1/60 s, so a
 * one-second clip ends on the sixtieth step after play(), and many step counts here are chosen to
 * fall just before and on such an end. The layout tests skip the world's clock and device and call
 * mix() on a buffer of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using testing_support::TestWorld;

// Low enough that a one-shot at half volume on top, 0.5 + 0.25, stays under full scale.
constexpr float kLevel = 0.5f;

// A steady tone of `seconds` at `level`: the mix's peak then reads the gain directly.
std::shared_ptr<AudioClip> steadyClip(double seconds, int rate = 8000, float level = kLevel) {
  return AudioClip::fromFloat("steady", rate, 1,
                              std::vector<float>(static_cast<std::size_t>(seconds * rate), level));
}

// A world at 60 frames a second with one source holding a one-second clip.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() : source(test.create("Speaker").addComponent<AudioSource>()) {
    source.setClip(steadyClip(1.0));
    // Metering makes the device report real peaks; the one a test world starts with is given
    // silence.
    test.runtime().audio().setDevice(std::make_unique<engine::NullAudioDevice>(
        engine::AudioFormat{}, engine::NullAudioDevice::Metering::On));
  }

  engine::NullAudioDevice& device() {
    return dynamic_cast<engine::NullAudioDevice&>(test.runtime().audio().device());
  }

  // Must come before source, which the constructor takes from this world: members are built in
  // declaration order.
  TestWorld test;
  AudioSource& source;
};

TEST_F(AudioSourceTest, PlaysFromTheStartAndStopsAtTheClipsEnd) {
  source.play();
  EXPECT_TRUE(source.isPlaying());
  test.step(30);
  EXPECT_NEAR(source.time(), 0.5, 1e-6);
  EXPECT_FLOAT_EQ(device().lastPeak(), kLevel);
  test.step(29);
  EXPECT_TRUE(source.isPlaying());
  test.step(1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0);
  // The sixtieth block still held the clip's last samples, so silence shows only in the next one.
  test.step();
  EXPECT_EQ(device().lastPeak(), 0.0f);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
  source.play();
  test.step(30);
  source.play();
  EXPECT_EQ(source.time(), 0.0);
  // This makes 75 steps since the first play(): without the restart the clip would have ended at
  // 60.
  test.step(45);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopGoesRoundAndSwitchingItOffLetsThePassFinish) {
  source.setLoop(true);
  source.play();
  // 150 steps are 2.5 s, two full passes and half of a third.
  test.step(150);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.5, 1e-6);
  source.setLoop(false);
  test.step(29);
  EXPECT_TRUE(source.isPlaying());
  test.step(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, MuteKeepsPlayingSilentlyAndEndsOnTime) {
  source.setMute(true);
  source.play();
  test.step(30);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.5, 1e-6);
  EXPECT_EQ(device().lastPeak(), 0.0f);
  source.setMute(false);
  test.step();
  EXPECT_FLOAT_EQ(device().lastPeak(), kLevel);
  // 30 muted steps, 1 audible and these 29 make the full 60: muting does not hold the clip back.
  test.step(29);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlaybackFollowsRealTimeWhateverTheTimeScale) {
  test.time().setTimeScale(0.0f);
  source.play();
  test.step(30);
  EXPECT_NEAR(source.time(), 0.5, 1e-6);
}

TEST_F(AudioSourceTest, VolumeAndMasterVolumeScaleTheMix) {
  source.setVolume(0.5f);
  test.runtime().audio().setMasterVolume(0.4f);
  source.play();
  test.step();
  EXPECT_NEAR(device().lastPeak(), kLevel * 0.5f * 0.4f, 1e-6f);
  // Out-of-range values are clamped: 3 becomes 1 and -1 becomes 0. At zero gain the source still
  // counts as playing.
  source.setVolume(3.0f);
  test.runtime().audio().setMasterVolume(-1.0f);
  EXPECT_EQ(source.volume(), 1.0f);
  EXPECT_EQ(test.runtime().audio().masterVolume(), 0.0f);
  test.step();
  EXPECT_EQ(device().lastPeak(), 0.0f);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheMainClipWithoutMovingIt) {
  source.play();
  test.step(30);
  source.playOneShot(steadyClip(1.0), 0.5f);
  test.step();
  EXPECT_FLOAT_EQ(device().lastPeak(), kLevel * 1.5f);
  EXPECT_NEAR(source.time(), 31.0 / 60.0, 1e-6);
  // The one-shot began after step 30 and ends at step 90. At step 61 it alone is left, and at 91
  // nothing is.
  test.step(30);
  EXPECT_TRUE(source.isPlaying()) << "the one-shot still plays after the main clip ended";
  EXPECT_EQ(source.time(), 0.0);
  test.step(30);
  EXPECT_FALSE(source.isPlaying());
  source.playOneShot(steadyClip(1.0));
  source.stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlaysOnEnableAndStopsOnDisable) {
  engine::GameObject& object = source.gameObject();
  // The source was added before it had a clip, so its object is switched off and on to enable it
  // again with one.
  object.setActive(false);
  object.setActive(true);
  EXPECT_TRUE(source.isPlaying()) << "play on awake is the default";
  source.setEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  source.setPlayOnAwake(false);
  source.setEnabled(true);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayingADisabledSourceWarnsAndDoesNothing) {
  source.setEnabled(false);
  engine::log::Capture log;
  source.play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log.contains(engine::log::Level::Warning,
                           "Audio source on 'Speaker' cannot play while it is disabled"));
}

TEST_F(AudioSourceTest, AClipAtAnotherRateLastsItsOwnLength) {
  // On a 44.1 kHz device, taking one clip frame per output frame would end this clip after 0.25 s
  // instead of 0.5 s.
  source.setClip(steadyClip(0.5, 22050));
  source.play();
  test.step(29);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 29.0 / 60.0, 1e-4);
  test.step();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ACloneTakesTheSettingsButNotThePlayback) {
  source.setLoop(true);
  source.setVolume(0.3f);
  source.setSpatialBlend(1.0f);
  // Turned off so that the copy cannot start by itself on being enabled, which would look like
  // copied playback.
  source.setPlayOnAwake(false);
  source.play();
  engine::GameObject& copy = test.world().clone(source.gameObject());
  auto* copied = copy.getComponent<AudioSource>();
  ASSERT_TRUE(copied);
  EXPECT_FALSE(copied->isPlaying());
  EXPECT_TRUE(copied->loop());
  EXPECT_FLOAT_EQ(copied->volume(), 0.3f);
  EXPECT_FLOAT_EQ(copied->spatialBlend(), 1.0f);
  EXPECT_EQ(copied->clip(), source.clip());
}

// Mixing straight into a block: the channel layouts.
struct Layout {
  int clipChannels;
  int outChannels;
  std::vector<float> expectedFrame;
};

class AudioSourceLayoutTest : public ::testing::TestWithParam<Layout> {};

TEST_P(AudioSourceLayoutTest, MapsClipChannelsToTheDevice) {
  TestWorld test;
  AudioSource& source = test.create().addComponent<AudioSource>();
  const std::vector<float> frame =
      GetParam().clipChannels == 1 ? std::vector<float>{0.25f} : std::vector<float>{0.25f, -0.5f};
  std::vector<float> samples;
  for (int i = 0; i < 100; ++i) samples.insert(samples.end(), frame.begin(), frame.end());
  source.setClip(AudioClip::fromFloat("layout", 8000, GetParam().clipChannels, samples));
  source.play();
  // Same rate as the clip, so no resampling comes in and only the channel mapping shows.
  const engine::AudioFormat format{8000, GetParam().outChannels};
  std::vector<float> out(static_cast<std::size_t>(10 * format.channels), 0.0f);
  source.mix(out, format, 1.0f);
  for (std::size_t c = 0; c < GetParam().expectedFrame.size(); ++c) {
    EXPECT_FLOAT_EQ(out[format.channels * 5 + c], GetParam().expectedFrame[c]) << "channel " << c;
  }
}

// Mono is copied to both sides; stereo into mono is averaged: (0.25 - 0.5) / 2 = -0.125.
INSTANTIATE_TEST_SUITE_P(Layouts, AudioSourceLayoutTest,
                         ::testing::Values(Layout{1, 2, {0.25f, 0.25f}}, Layout{2, 2, {0.25f, -0.5f}},
                                           Layout{2, 1, {-0.125f}}, Layout{1, 1, {0.25f}}));

}  // namespace
