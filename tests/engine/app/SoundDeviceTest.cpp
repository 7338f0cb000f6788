/*
 * Opens the sound device for three kinds of run and checks by name which one the audio system ends
 * up with. The disk driver is set up for all three, so a null device comes from the options and
 * not from a lack of hardware.
 */
#include "engine/app/SoundDevice.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestWorld.h"

namespace {

struct RunKind {
  const char* what;
  bool headless;
  bool offscreen;
  const char* device;
};

// SDL's disk driver stands in for a sound card: only a run at a window is given it.
TEST(SoundDeviceTest, OnlyARunAtAWindowPlaysThroughTheSoundCard) {
  // The process id keeps test processes running at the same time from writing to one file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("turfmark-sound-" + std::to_string(::getpid()) + ".raw");
  testing_support::ScopedEnvironment env;
  env.set("SDL_AUDIODRIVER", "disk");
  env.set("SDL_DISKAUDIOFILE", file.string());
  for (const RunKind& kind :
       {RunKind{"headless", true, false, "null"}, RunKind{"offscreen", false, true, "null"},
        RunKind{"window", false, false, "sdl:disk"}}) {
    testing_support::TestWorld test;
    engine::Options options;
    options.headless = kind.headless;
    options.offscreen = kind.offscreen;
    engine::openSoundDevice(options, test.runtime().audio());
    EXPECT_EQ(test.runtime().audio().device().name(), kind.device) << kind.what;
  }
  std::filesystem::remove(file);
}

}  // namespace
