/*
 * Checks the text forms of numbers and booleans against tables of exact strings. The default form
 * gives the shortest text that reads back as the same value, while the other forms pad, group
 * thousands or fix the number of decimals. Random bit patterns back up the table for floats. Each
 * loop prints the input value on failure, which tells the rows apart.
 */
#include "engine/core/TextFormat.h"

#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

template <class T>
struct Case {
  T value;
  const char* text;
};

// The sign of negative zero is dropped, while 0.1 + 0.2 keeps all 17 digits because fewer would
// read back as a different double.
TEST(TextFormatTest, DefaultFormOfDoublesIsTheShortestRoundTripWithoutTrailingZero) {
  const Case<double> cases[] = {
      {12.0, "12"},
      {0.5, "0.5"},
      {-0.0, "0"},
      {0.0, "0"},
      {-2.25, "-2.25"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e21, "1e+21"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(text::defaultForm(c.value), c.text) << c.value;
}

// One third needs only 8 digits as a float. Widening it to double first would print the extra
// digits of the double.
TEST(TextFormatTest, DefaultFormOfFloatsIsTheShortestTextOfTheFloatItself) {
  const Case<float> cases[] = {
      {0.1f, "0.1"},
      {1.5f, "1.5"},
      {-0.0f, "0"},
      {16777216.0f, "16777216"},
      {1.0f / 3.0f, "0.33333334"},
      {3.4028235e38f, "3.4028235e+38"},
  };
  for (const auto& c : cases) EXPECT_EQ(text::defaultForm(c.value), c.text) << c.value;
}

TEST(TextFormatTest, DefaultFormOfAFloatReadsBackAsTheSameFloat) {
  std::mt19937 bits(9);
  for (int i = 0; i < 20000; ++i) {
    // Raw bits reach very small and very large exponents as well, which a uniform real range would
    // hardly touch.
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    // Infinities and NaN have no plain digits to read back, and negative zero prints as 0, which
    // loses its sign bit.
    if (!std::isfinite(value) || value == 0.0f) continue;
    const std::string text = text::defaultForm(value);
    float back = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), back);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << text;
  }
}

TEST(TextFormatTest, BooleansReadTrueAndFalse) {
  EXPECT_EQ(text::defaultForm(true), "True");
  EXPECT_EQ(text::defaultForm(false), "False");
}

TEST(TextFormatTest, TwoDigitsPadsAfterTheSign) {
  // The sign does not count towards the two digits, so -3 becomes -03. INT_MIN is included because
  // negating it overflows an int.
  const Case<int> cases[] = {
      {0, "00"}, {7, "07"}, {10, "10"}, {123, "123"}, {-3, "-03"}, {-12, "-12"}, {INT_MIN, "-2147483648"}};
  for (const auto& c : cases) EXPECT_EQ(text::twoDigits(c.value), c.text) << c.value;
}

TEST(TextFormatTest, OneDecimalGroupsThousandsAndRoundsHalvesAwayFromZero) {
  // 0.15 is stored slightly below its decimal value yet must give 0.2, so rounding the exact
  // binary value is not enough. 999.95 carries into a new thousands group, and -0.04 rounds to
  // zero and loses its sign.
  const Case<double> cases[] = {
      {1234.56, "1,234.6"},
      {0.0, "0.0"},
      {12.0, "12.0"},
      {-1234.56, "-1,234.6"},
      {999.95, "1,000.0"},
      {0.05, "0.1"},
      {0.15, "0.2"},
      {1.25, "1.3"},
      {-1.25, "-1.3"},
      {-0.04, "0.0"},
      {1234567.89, "1,234,567.9"},
      {0.96, "1.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(text::fixed1(c.value), c.text) << c.value;
}

TEST(TextFormatTest, TwoDecimalsGroupThousandsAndRoundHalvesAwayFromZero) {
  // 1.005 is also stored slightly low but must round up. 1e15 in hundredths is 1e17, beyond the
  // range where a double can hold every whole number.
  const Case<double> cases[] = {
      {1234.5, "1,234.50"},
      {0.0, "0.00"},
      {1.005, "1.01"},
      {0.125, "0.13"},
      {999999.995, "1,000,000.00"},
      {-0.001, "0.00"},
      {-7.5, "-7.50"},
      {100.0, "100.00"},
      {1e15, "1,000,000,000,000,000.00"},
      {0.004, "0.00"},
      {0.006, "0.01"},
  };
  for (const auto& c : cases) EXPECT_EQ(text::grouped2(c.value), c.text) << c.value;
}

TEST(TextFormatTest, WholeNumbersGroupThousands) {
  // The magnitude of LLONG_MIN does not fit in a long long, so it cannot simply be negated before
  // grouping.
  const Case<long long> cases[] = {{0, "0"},
                                   {999, "999"},
                                   {1000, "1,000"},
                                   {1234, "1,234"},
                                   {-1234567, "-1,234,567"},
                                   {LLONG_MIN, "-9,223,372,036,854,775,808"}};
  for (const auto& c : cases) EXPECT_EQ(text::groupedInt(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace engine
