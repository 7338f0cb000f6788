// Stored texts are decoded as Base64. Whatever the text, decoding either fails with a
// SerializationError or gives bytes that encode back to exactly that text.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "lib/serialisation/Base64.h"
#include "lib/serialisation/SerializationError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    FUZZ_CHECK(lib::Base64::encode(lib::Base64::decode(text)) == text);
  } catch (const lib::SerializationError&) {
  }
  FUZZ_CHECK(lib::Base64::decode(lib::Base64::encode(std::span(data, size))) ==
             std::vector(data, data + size));
  return 0;
}
