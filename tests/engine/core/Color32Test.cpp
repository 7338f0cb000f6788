#include "engine/core/Color32.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// The reference: the nearest of the 256 steps with halves rounded up, as std::lround gives them.
std::uint8_t referenceByte(float channel) {
  if (std::isnan(channel)) return 0;
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

TEST(Color32Test, EveryChannelRoundsToTheNearestStepAsLroundDoes) {
  // Every step's exact half and the floats on either side of it, where a cheaper rounding slips.
  for (int step = 0; step < 256; ++step) {
    const float half = (static_cast<float>(step) + 0.5f) / 255.0f;
    float below = half;
    float above = half;
    for (int i = 0; i < 4; ++i) {
      for (const float channel : {below, half, above}) {
        EXPECT_EQ(Color32::toByte(channel), referenceByte(channel)) << "channel " << channel;
      }
      below = std::nextafter(below, 0.0f);
      above = std::nextafter(above, 1.0f);
    }
  }
  // An even sweep of the range.
  for (int i = 0; i <= 100000; ++i) {
    const float channel = static_cast<float>(i) / 100000.0f;
    ASSERT_EQ(Color32::toByte(channel), referenceByte(channel)) << "channel " << channel;
  }
}

TEST(Color32Test, ChannelsOutsideTheRangeClampAndNanIsZero) {
  struct Case {
    float channel;
    std::uint8_t byte;
  };
  const Case cases[] = {{-1.0f, 0},
                        {-0.0f, 0},
                        {0.0f, 0},
                        {1.0f, 255},
                        {1.5f, 255},
                        {std::numeric_limits<float>::infinity(), 255},
                        {-std::numeric_limits<float>::infinity(), 0},
                        {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& c : cases) EXPECT_EQ(Color32::toByte(c.channel), c.byte) << "channel " << c.channel;
  EXPECT_EQ(Color32::fromColor(Color(0.5f, 1.2f, -0.3f, 0.25f)), (Color32{128, 255, 0, 64}));
}

}  // namespace
}  // namespace engine
