#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace art {

inline constexpr std::size_t kSineTableSize = 4096;

// One whole cycle of sin, kSineTableSize steps and the first step again at the end.
const std::array<float, kSineTableSize + 1>& sineTable();

// sin(2π · cycles) read from a table with linear interpolation: many times cheaper than std::sin, and
// its error (below 1e-6 of full scale) is far under what 16-bit sound can carry.
inline float sineOfCycles(double cycles) {
  static const std::array<float, kSineTableSize + 1>& values = sineTable();
  const double at = (cycles - std::floor(cycles)) * kSineTableSize;
  // A phase a hair below a whole cycle can round up to it.
  const std::size_t index = std::min(static_cast<std::size_t>(at), kSineTableSize - 1);
  const auto fraction = static_cast<float>(at - static_cast<double>(index));
  return values[index] + (values[index + 1] - values[index]) * fraction;
}

// A sine oscillator that runs its phase on from sample to sample, so a tone costs one table read a sample.
class SineOscillator {
 public:
  // Starts at `phase` cycles (0 is a rising zero crossing).
  explicit SineOscillator(double phase = 0.0) : phase_(phase) {}

  // The next sample of a tone of `cyclesPerSample` (frequency over sample rate).
  float next(double cyclesPerSample) {
    const float value = sineOfCycles(phase_);
    phase_ += cyclesPerSample;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return value;
  }

 private:
  double phase_;
};

}  // namespace art
