#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// value() spreads this many random bits over [0, 1]: a float holds 24 significant bits, so every
// step is exact and both 0 and 1 are reachable.
constexpr int kValueBits = 24;
constexpr float kValueSteps = static_cast<float>((1u << kValueBits) - 1u);

}  // namespace

Random::Random(std::uint64_t seedValue) : engine_(seedValue) {}

Random& Random::global() {
  static Random instance;
  return instance;
}

void Random::seed(std::uint64_t seedValue) {
  engine_.seed(seedValue);
}

std::uint64_t Random::seedFromEntropy() {
  std::random_device device;
  const std::uint64_t seedValue = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  seed(seedValue);
  return seedValue;
}

float Random::value() {
  const auto bits = static_cast<std::uint32_t>(engine_() >> (64 - kValueBits));
  return static_cast<float>(bits) / kValueSteps;
}

float Random::range(float min, float max) {
  const float t = value();
  // min + (max - min) * t can round past either bound, so the ends are returned exactly and the rest
  // clamped: an inclusive range never yields a value outside it.
  if (t == 0.0f) return min;
  if (t == 1.0f) return max;
  return std::clamp(min + (max - min) * t, std::min(min, max), std::max(min, max));
}

int Random::range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(below(span)));
}

std::uint64_t Random::below(std::uint64_t bound) {
  // Draws above the largest multiple of bound are redrawn, so every result is equally likely (a
  // plain modulo would favour the low values). The distributions of the standard library are not
  // used: their output differs between library implementations, and a seed must mean the same run
  // on every platform.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
  std::uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return draw % bound;
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    const Vector2 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::onUnitSphere() {
  // Points of the unit ball, uniform in volume, point in uniform directions; those too close to the
  // centre are redrawn because their direction is lost to rounding.
  for (;;) {
    const Vector3 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    const float sqr = p.sqrMagnitude();
    if (sqr <= 1.0f && sqr > 1e-6f) return p / std::sqrt(sqr);
  }
}

}  // namespace engine
