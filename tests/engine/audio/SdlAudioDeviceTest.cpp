#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

using testing_support::ScopedEnvironment;

// Everything written to the process's standard error while `run` runs: ALSA prints to the descriptor
// itself, past any stream of ours.
std::string standardErrorDuring(const std::function<void()>& run) {
  std::FILE* file = std::tmpfile();
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  ::dup2(::fileno(file), STDERR_FILENO);
  run();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::string written;
  std::rewind(file);
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) written.push_back(static_cast<char>(c));
  std::fclose(file);
  return written;
}

TEST(SdlAudioDeviceTest, WithoutAUsableDriverOpensNothingAndSaysSoOnce) {
  ScopedEnvironment env;
  env.set("SDL_AUDIODRIVER", "no_such_driver");
  engine::log::Capture log;
  EXPECT_FALSE(engine::SdlAudioDevice::open());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::log::Level::Info);
  EXPECT_NE(log.lines()[0].text.find("playing silently"), std::string::npos);
}

TEST(SdlAudioDeviceTest, ACardThatCannotBeOpenedIsOneLineOfOursNotAlsasOwnSearch) {
  ScopedEnvironment env;
  env.set("SDL_AUDIODRIVER", "alsa");
  // An output no machine has, so the card search fails everywhere as on a machine with no card.
  env.set("AUDIODEV", "turfmark_no_such_output");
  engine::log::Capture log;
  const std::string printed = standardErrorDuring([] { EXPECT_FALSE(engine::SdlAudioDevice::open()); });
  EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("playing silently"), std::string::npos);
}

TEST(SdlAudioDeviceTest, TheDiskDriverWritesWhatWasSubmittedAfterTheLead) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("turfmark-disk-audio-" + std::to_string(::getpid()) + ".raw");
  ScopedEnvironment env;
  env.set("SDL_AUDIODRIVER", "disk");
  env.set("SDL_DISKAUDIOFILE", file.string());
  env.set("SDL_DISKAUDIODELAY", "1");
  const engine::AudioFormat format{8000, 1};
  {
    auto device = engine::SdlAudioDevice::open(format);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->name(), "sdl:disk");
    std::vector<float> tone(800);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(0.1f * static_cast<float>(i));
    device->submit(tone);
    // The driver drains on its own thread; a loaded machine may take a while to get round to it.
    for (int i = 0; i < 2000 && device->queuedSeconds() > 0.0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(device->queuedSeconds(), 0.0);
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<float> written;
  float sample = 0.0f;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) written.push_back(sample);
  std::filesystem::remove(file);

  // The driver may start pulling before the first block arrives, so the silence in front can be longer
  // than the lead, never shorter; the tone then follows whole. Its first sample is 0 (sin 0).
  const auto lead = static_cast<std::size_t>(engine::SdlAudioDevice::kLeadSeconds * format.sampleRate);
  std::size_t start = 0;
  while (start < written.size() && written[start] == 0.0f) ++start;
  ASSERT_GE(start, lead + 1) << "the lead of silence";
  --start;
  ASSERT_GE(written.size(), start + 800);
  for (std::size_t i = 0; i < 800; ++i) {
    ASSERT_NEAR(written[start + i], 0.5f * std::sin(0.1f * static_cast<float>(i)), 1e-6f) << "sample " << i;
  }
}

}  // namespace
