/*
 * Converts bytes to Base64 text and back, treating three bytes as a 24-bit group of four 6-bit
 * values. encode looks the values up in kAlphabet, and decode uses the reverse table built from it
 * at compile time. Text that decode rejects leaves through fail as an exception, so no partial
 * result is returned.
 */
#include "lib/serialisation/Base64.h"

#include <array>

#include <fmt/format.h>

#include "lib/serialisation/SerializationError.h"

namespace lib {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotInAlphabet = 0xff;

// The table has an entry for each possible byte, so decode needs no range check. The 0xff marker
// cannot clash with a real value, as those run from 0 to 63.
constexpr std::array<std::uint8_t, 256> makeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  table.fill(kNotInAlphabet);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}
constexpr std::array<std::uint8_t, 256> kDecodeTable = makeDecodeTable();

[[noreturn]] void fail(std::string_view why, std::size_t position) {
  throw SerializationError(fmt::format("Invalid Base64 text: {} at character {}", why, position));
}

}  // namespace

std::string Base64::encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  // Four characters for each started group: 4 bytes give (4 + 2) / 3 * 4 = 8.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = bytes[i] << 16;
    if (count > 1) group |= bytes[i + 1] << 8;
    if (count > 2) group |= bytes[i + 2];
    // count bytes fill count + 1 characters and '=' fills the rest: the single byte 0x4D makes the
    // group 0x4D0000, the values 19 and 16, and the text "TQ==".
    for (std::size_t c = 0; c < 4; ++c) {
      text.push_back(c <= count ? kAlphabet[(group >> (18 - 6 * c)) & 0x3f] : '=');
    }
  }
  return text;
}

std::vector<std::uint8_t> Base64::decode(std::string_view text) {
  if (text.size() % 4 != 0) fail("the length is not a multiple of 4", text.size());
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding may only end the text: "xx==" or "xxx=".
    std::size_t padding = 0;
    // Any other '=' is looked up as data and fails there, as in "x===", where the second character
    // is still read.
    if (last && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
    std::uint32_t group = 0;
    for (std::size_t c = 0; c < 4 - padding; ++c) {
      const std::uint8_t sextet = kDecodeTable[static_cast<unsigned char>(text[i + c])];
      if (sextet == kNotInAlphabet) fail("a character outside the alphabet", i + c);
      group |= static_cast<std::uint32_t>(sextet) << (18 - 6 * c);
    }
    // Bits below the last whole byte must be zero, or two texts would decode to the same bytes.
    if ((padding == 2 && (group & 0xffff) != 0) || (padding == 1 && (group & 0xff) != 0)) {
      // "TR==" gives the group 0x4D1000, whose low 16 bits are not zero. The position reported is
      // the start of the group.
      fail("stray bits before the padding", i);
    }
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
  }
  return bytes;
}

}  // namespace lib
