#pragma once

#include <cstdint>

namespace art {

// White noise and random numbers from a fixed seed, so every generated sound is the same on every run.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

  // A uniform value in [-1, 1].
  float next() { return static_cast<float>(step()) / 2147483648.0f - 1.0f; }
  // A uniform value in [lo, hi].
  float between(float lo, float hi) { return lo + (hi - lo) * (0.5f + 0.5f * next()); }

 private:
  std::uint32_t step() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  std::uint32_t state_;
};

}  // namespace art
