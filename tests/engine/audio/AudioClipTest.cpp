/*
 * Checks how a clip gets its samples, which are interleaved by channel: converted from 16-bit
 * input, handed over as floats, or made later by a callback. A deferred clip states its frame
 * count up front, so its length is known before the callback runs. Input that cannot form a clip
 * gives an empty result and one logged error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {

using engine::AudioClip;

TEST(AudioClipTest, Int16SamplesScaleToUnitRange) {
  // Two stereo frames. Dividing by 32768 gives -1 for the lowest value and 0.5 for 16384, while
  // 32767 comes to about 0.99997, hence the tolerance on the last one.
  const std::vector<std::int16_t> pcm = {-32768, 0, 16384, 32767};
  auto clip = AudioClip::fromInt16("beep", 8000, 2, pcm);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->frameCount(), 2u);
  EXPECT_FLOAT_EQ(clip->sample(0, 0), -1.0f);
  EXPECT_FLOAT_EQ(clip->sample(1, 0), 0.5f);
  EXPECT_NEAR(clip->sample(1, 1), 1.0f, 1e-4f);
  EXPECT_DOUBLE_EQ(clip->length(), 2.0 / 8000.0);
}

TEST(AudioClipTest, ADeferredClipKnowsItsLengthAndMakesItsSamplesOnceOnFirstRead) {
  int made = 0;
  // 4000 frames of two channels need 8000 samples and last 4000 / 8000 = 0.5 s.
  auto clip = AudioClip::deferred("later", 8000, 2, 4000, [&made] {
    ++made;
    return std::vector<float>(8000, 0.25f);
  });
  ASSERT_TRUE(clip);
  EXPECT_DOUBLE_EQ(clip->length(), 0.5);
  EXPECT_EQ(made, 0);
  EXPECT_FLOAT_EQ(clip->sample(3999, 1), 0.25f);
  EXPECT_EQ(clip->samples().size(), 8000u);
  EXPECT_EQ(made, 1);
}

TEST(AudioClipTest, ADeferredClipKeepsItsStatedLengthWhenTheMakerMissesIt) {
  struct Case {
    std::size_t made;
    float last;  // the last sample of the six stated: the maker's, or silence padded on
  };
  // Three samples are too few and get three zeros added; twelve are too many and lose the last
  // six.
  for (const Case& c : {Case{3, 0.0f}, Case{12, 0.5f}}) {
    engine::log::Capture log;
    auto clip = AudioClip::deferred("off", 8000, 1, 6, [&c] { return std::vector<float>(c.made, 0.5f); });
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->samples().size(), 6u) << c.made;
    EXPECT_FLOAT_EQ(clip->samples().front(), 0.5f);
    EXPECT_FLOAT_EQ(clip->samples().back(), c.last) << c.made;
    EXPECT_TRUE(log.contains(engine::log::Level::Error,
                             "Audio clip 'off': made " + std::to_string(c.made) + " samples instead of 6"));
  }
}

struct BadClip {
  const char* what;
  int sampleRate;
  int channels;
  std::size_t samples;
};

class AudioClipBadDataTest : public ::testing::TestWithParam<BadClip> {};

TEST_P(AudioClipBadDataTest, IsRefusedAndLogged) {
  engine::log::Capture log;
  auto clip = AudioClip::fromFloat("bad", GetParam().sampleRate, GetParam().channels,
                                   std::vector<float>(GetParam().samples, 0.0f));
  EXPECT_FALSE(clip);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::log::Level::Error);
}

// Nine samples divide evenly into three channels, so only the channel count is wrong there; in
// stereo they make four and a half frames.
INSTANTIATE_TEST_SUITE_P(Cases, AudioClipBadDataTest,
                         ::testing::Values(BadClip{"no rate", 0, 1, 10},
                                           BadClip{"three channels", 8000, 3, 9},
                                           BadClip{"half a stereo frame", 8000, 2, 9},
                                           BadClip{"absurd rate", 10'000'000, 1, 10}),
                         [](const auto& param) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name.
                           std::string name = param.param.what;
                           for (char& c : name) {
                             if (c == ' ') c = '_';
                           }
                           return name;
                         });

}  // namespace
