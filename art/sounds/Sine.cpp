/*
 * Computes one sine cycle on the first call, in double before narrowing to float, and returns that
 * same array afterwards.
 */
#include "art/sounds/Sine.h"

namespace art {

const std::array<float, kSineTableSize + 1>& sineTable() {
  static const std::array<float, kSineTableSize + 1> values = [] {
    std::array<float, kSineTableSize + 1> made{};
    for (std::size_t i = 0; i <= kSineTableSize; ++i) {
      made[i] = static_cast<float>(std::sin(6.283185307179586 * static_cast<double>(i) / kSineTableSize));
    }
    return made;
  }();
  return values;
}

}  // namespace art
