/*
 * Pins the Base64 text form in both directions and checks that decoding is strict, refusing texts
 * that the encoder could not have made.
 */
#include "lib/serialisation/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/serialisation/SerializationError.h"

namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(Base64Test, EncodesWithPaddingAndDecodesBack) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {std::string_view("\xff\xfe\x00", 3), "//4A"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(lib::Base64::encode(bytesOf(plain)), encoded);
    EXPECT_EQ(lib::Base64::decode(encoded), bytesOf(plain));
  }
}

TEST(Base64Test, RefusesTextsItDoesNotWrite) {
  // "Zh==" has a valid length and padding, but h is 33, binary 100001, and the low four bits,
  // which no byte uses, must be zero.
  for (std::string_view bad :
       {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v!A==", "Zh==", "Zm9=", "Zm 9v", "===="}) {
    EXPECT_THROW(lib::Base64::decode(bad), lib::SerializationError) << bad;
  }
}

}  // namespace
