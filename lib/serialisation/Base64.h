#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lib {

// Base64 with the standard alphabet and padding, for bytes that have to travel as text.
class Base64 {
 public:
  static std::string encode(std::span<const std::uint8_t> bytes);
  // The bytes of a text made by encode(). Anything else (a character outside the alphabet, a length
  // that is not a multiple of four, misplaced padding, stray bits in the last group) raises a
  // SerializationError saying where.
  static std::vector<std::uint8_t> decode(std::string_view text);
};

}  // namespace lib
