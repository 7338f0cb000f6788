// Stored texts are decoded as Base64. Whatever the text, decoding either fails with a
// SerializationError or gives bytes that encode back to exactly that text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "lib/serialisation/Base64.h"
#include "lib/serialisation/SerializationError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    if (lib::Base64::encode(lib::Base64::decode(text)) != text) std::abort();
  } catch (const lib::SerializationError&) {
  }
  if (lib::Base64::decode(lib::Base64::encode(std::span(data, size))) != std::vector(data, data + size))
    std::abort();
  return 0;
}
