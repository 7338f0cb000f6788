#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// The runtime's one source of randomness: seedable, so a seed makes a run repeat exactly.
class Random {
 public:
  // The seed every generator starts from until it is seeded, so unseeded runs repeat too.
  static constexpr std::uint64_t kDefaultSeed = 0x7475726b6d61726bULL;

  // A generator started from the given seed.
  explicit Random(std::uint64_t seedValue = kDefaultSeed);

  // The process-wide generator that game code draws from; `--seed` seeds it.
  static Random& global();

  // Restarts the sequence from this seed.
  void seed(std::uint64_t seedValue);
  // Restarts the sequence from a seed taken from the system's entropy and returns that seed.
  std::uint64_t seedFromEntropy();

  // A real in [0, 1], both ends included.
  float value();
  // A real in [min, max], both ends included; the bounds may come in either order.
  float range(float min, float max);
  // An integer in [min, maxExclusive); min when maxExclusive <= min.
  int range(int min, int maxExclusive);
  // A point inside or on the circle of radius 1, uniform over its area.
  Vector2 insideUnitCircle();
  // A point on the sphere of radius 1, uniform over its surface.
  Vector3 onUnitSphere();

 private:
  // A uniform integer in [0, bound); bound > 0.
  std::uint64_t below(std::uint64_t bound);

  std::mt19937_64 engine_;
};

}  // namespace engine
