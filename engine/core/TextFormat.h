#pragma once

#include <string>

// The text forms of numbers and booleans that the game shows and stores, defined once.
namespace engine::text {

// The shortest text that reads back as the same double, without a trailing ".0": 12 -> "12",
// 0.5 -> "0.5", -0 -> "0"; "NaN", "Infinity" and "-Infinity" for the values that are not finite.
std::string defaultForm(double value);
// The shortest text that reads back as the same float: 0.1f -> "0.1".
std::string defaultForm(float value);
// "True" or "False".
std::string defaultForm(bool value);

// At least two digits, zero-padded after the sign ("{0:00}"): 7 -> "07", 123 -> "123", -3 -> "-03".
std::string twoDigits(int value);
// One decimal with thousands separators ("N1"): 1234.56 -> "1,234.6".
std::string fixed1(double value);
// Two decimals with thousands separators ("N"): 1234.5 -> "1,234.50".
std::string grouped2(double value);
// A whole number with thousands separators: 1234 -> "1,234".
std::string groupedInt(long long value);

}  // namespace engine::text
