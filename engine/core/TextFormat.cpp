#include "engine/core/TextFormat.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <system_error>

#include <fmt/format.h>

namespace engine::text {

namespace {

// Groups of three digits separated by ',' and '.' for the decimals, whatever the machine's locale.
// The named English locales are not installed everywhere, so the facet is our own.
class GroupedPunct : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return '.'; }
  char do_thousands_sep() const override { return ','; }
  std::string do_grouping() const override { return "\3"; }
};

const std::locale& groupedLocale() {
  static const std::locale locale(std::locale::classic(), new GroupedPunct);
  return locale;
}

std::string nonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

template <class Real>
std::string shortest(Real value) {
  if (!std::isfinite(value)) return nonFinite(value);
  if (value == 0) return "0";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Rounds to `decimals` places the way people round on paper: the value is read to 15 significant
// digits (so 1.005, stored as 1.00499999999999989..., counts as 1.005) and halves go away from zero.
// Plain binary rounding would show 1.005 as "1.00" and 0.125 as "0.12".
double roundForDisplay(double value, int decimals) {
  if (!std::isfinite(value) || value == 0) return value;
  char digits[64];
  const auto written =
      std::to_chars(digits, digits + sizeof digits, std::fabs(value), std::chars_format::scientific, 14);
  // digits holds "d.dddddddddddddde±XX": 15 significant digits and a decimal exponent.
  std::string mantissa;
  const char* p = digits;
  for (; p != written.ptr && *p != 'e'; ++p) {
    if (*p != '.') mantissa.push_back(*p);
  }
  // The exponent runs to the end of what was written: the buffer has no terminator, so it is read
  // within those bounds (from_chars takes a '-' but no '+').
  const char* exponentStart = p + 1;
  if (exponentStart != written.ptr && *exponentStart == '+') ++exponentStart;
  int exponent = 0;
  std::from_chars(exponentStart, written.ptr, exponent);
  // The number of digits that stay: those before the point plus the decimals kept.
  const int kept = exponent + 1 + decimals;
  if (kept >= static_cast<int>(mantissa.size())) return value;
  if (kept < 0) return 0.0;
  const bool up = mantissa[static_cast<std::size_t>(kept)] >= '5';
  std::string rounded = mantissa.substr(0, static_cast<std::size_t>(kept));
  if (up) {
    int i = kept - 1;
    for (; i >= 0 && rounded[static_cast<std::size_t>(i)] == '9'; --i)
      rounded[static_cast<std::size_t>(i)] = '0';
    if (i >= 0) {
      ++rounded[static_cast<std::size_t>(i)];
    } else {
      rounded.insert(rounded.begin(), '1');
    }
  }
  if (rounded.empty()) return 0.0;
  // The kept digits count in units of 10^(exponent + 1 - kept), a carry into a new leading digit
  // included. Reading them back gives the double nearest the rounded decimal, which fixed
  // formatting with `decimals` places writes out as exactly those digits again (at most 15
  // significant digits survive a trip through a double).
  const std::string text = rounded + "e" + std::to_string(exponent + 1 - kept);
  double result = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), result);
  return value < 0 ? -result : result;
}

std::string groupedFixed(double value, int decimals) {
  if (!std::isfinite(value)) return nonFinite(value);
  double rounded = roundForDisplay(value, decimals);
  // A value that rounds to zero shows no sign: -0.04 reads "0.0", not "-0.0".
  if (rounded == 0) rounded = 0.0;
  return fmt::format(groupedLocale(), "{:.{}Lf}", rounded, decimals);
}

}  // namespace

std::string defaultForm(double value) {
  return shortest(value);
}

std::string defaultForm(float value) {
  return shortest(value);
}

std::string defaultForm(bool value) {
  return value ? "True" : "False";
}

std::string twoDigits(int value) {
  const long long wide = value;
  return fmt::format("{}{:02}", wide < 0 ? "-" : "", wide < 0 ? -wide : wide);
}

std::string fixed1(double value) {
  return groupedFixed(value, 1);
}

std::string grouped2(double value) {
  return groupedFixed(value, 2);
}

std::string groupedInt(long long value) {
  return fmt::format(groupedLocale(), "{:L}", value);
}

}  // namespace engine::text
