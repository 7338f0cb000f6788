/*
 * Checks how the audio system feeds its device: it turns the real time that passed into a number
 * of frames at the device's rate and hands over that many. When nothing listens to the device, as
 * in a headless run, it gets silence and sources advance by time alone, so clips end and loops
 * wrap on schedule without a deferred clip being made. The system can be reached through current()
 * for as long as its test world lives.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::TestWorld;

TEST(AudioSystemTest, MixesExactlyTheFramesOfTheRealTimeThatPassed) {
  // Seventy steps of 1/7 s make 10 s. 1/7 has no exact binary form, so cutting each step down to
  // whole frames on its own could lose some.
  TestWorld test(1.0 / 7.0);
  test.step(70);
  auto& device = dynamic_cast<engine::NullAudioDevice&>(test.runtime().audio().device());
  // 10 s at 44.1 kHz: the fractions of each uneven frame add up instead of being lost.
  EXPECT_EQ(test.runtime().audio().framesMixed(), 441000);
  EXPECT_EQ(device.framesReceived(), 441000);
}

TEST(AudioSystemTest, AnUnheardDeviceGetsSilenceWhileVoicesKeepTheirTime) {
  TestWorld test;
  engine::AudioSource& source = test.create("Speaker").addComponent<engine::AudioSource>();
  source.setClip(engine::AudioClip::fromFloat("tone", 8000, 1, std::vector<float>(8000, 0.5f)));
  source.play();
  test.step(30);
  const auto& device = dynamic_cast<engine::NullAudioDevice&>(test.runtime().audio().device());
  EXPECT_FALSE(device.isListenedTo()) << "a headless run's device";
  EXPECT_EQ(device.lastPeak(), 0.0f);
  EXPECT_NEAR(source.time(), 0.5, 1e-6);
  test.step(29);
  EXPECT_TRUE(source.isPlaying());
  test.step(1);
  EXPECT_FALSE(source.isPlaying()) << "an unheard one-second clip still ends after a second";
}

TEST(AudioSystemTest, AnUnheardDeviceNeverMakesADeferredClip) {
  TestWorld test;
  int made = 0;
  engine::AudioSource& source = test.create("Speaker").addComponent<engine::AudioSource>();
  source.setClip(engine::AudioClip::deferred("later", 8000, 1, 8000, [&made] {
    ++made;
    return std::vector<float>(8000, 0.5f);
  }));
  source.setLoop(true);
  source.play();
  source.playOneShot(source.clip());
  // 90 steps are 1.5 s: the one-second loop wraps once and the one-shot outlives its length, both
  // without samples.
  test.step(90);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.5, 1e-6) << "the loop went round on its length alone";
  EXPECT_EQ(made, 0);
}

TEST(AudioSystemTest, ANewDeviceTakesOverAndNullFallsBackToSilence) {
  TestWorld test;
  engine::AudioSystem& audio = test.runtime().audio();
  audio.setDevice(std::make_unique<engine::NullAudioDevice>(engine::AudioFormat{22050, 1}));
  test.step(60);
  EXPECT_EQ(audio.device().format(), (engine::AudioFormat{22050, 1}));
  EXPECT_EQ(audio.framesMixed(), 22050);
  // Passing null installs a silent device that keeps the sample rate of the one it replaces, here
  // 22050.
  audio.setDevice(nullptr);
  EXPECT_EQ(audio.device().name(), "null");
  EXPECT_EQ(audio.device().format().sampleRate, 22050);
}

TEST(AudioSystemTest, IsTheCurrentOneOfItsRun) {
  EXPECT_FALSE(engine::AudioSystem::exists());
  {
    TestWorld test;
    EXPECT_EQ(&engine::AudioSystem::current(), &test.runtime().audio());
  }
  EXPECT_FALSE(engine::AudioSystem::exists());
}

}  // namespace
