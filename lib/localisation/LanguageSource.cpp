/*
 * Reads a language source line by line into a table indexed by entry number. Parsing stops with an
 * Error at the first bad line, so a caller gets a complete table or none.
 */
#include "lib/localisation/LanguageSource.h"

#include <charconv>

#include <fmt/format.h>

namespace lib::LanguageSource {

namespace {

// Stripping '\r' as well lets sources with Windows line endings parse alike.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

Translation parse(std::string_view source) {
  Translation table;
  int lineNumber = 0;
  while (!source.empty()) {
    const auto end = source.find('\n');
    const std::string_view line = trimmed(source.substr(0, end));
    source = end == std::string_view::npos ? std::string_view{} : source.substr(end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;

    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
      throw Error(fmt::format("line {}: expected \"number = text\"", lineNumber));
    const std::string_view number = trimmed(line.substr(0, equals));
    int index = -1;
    const auto [rest, failure] = std::from_chars(number.data(), number.data() + number.size(), index);
    // The whole field must be digits: "12x" leaves a rest, and an empty field fails to convert.
    if (failure != std::errc{} || rest != number.data() + number.size() || index < 0 || index > kMaxIndex)
      throw Error(
          fmt::format("line {}: \"{}\" is not an entry number from 0 to {}", lineNumber, number, kMaxIndex));

    // An entry 2 in an empty table grows it to 3, leaving 0 and 1 missing.
    if (std::size_t(index) >= table.strings.size()) table.strings.resize(std::size_t(index) + 1);
    if (table.strings[std::size_t(index)])
      throw Error(fmt::format("line {}: entry {} is given twice", lineNumber, index));
    // Only the first '=' splits, so "3 = a = b" stores "a = b".
    table.strings[std::size_t(index)] = std::string(trimmed(line.substr(equals + 1)));
  }
  return table;
}

}  // namespace lib::LanguageSource
