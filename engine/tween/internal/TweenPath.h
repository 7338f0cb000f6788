#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/tween/PathShape.h"

namespace engine {

// A path through points, walked by distance along it so that a tween moves at an even pace.
class TweenPath {
 public:
  TweenPath() = default;
  // Needs at least two points.
  TweenPath(std::vector<Vector3> points, PathShape shape);

  // The point a fraction `f` of the way along (0: the first point, 1: the last); beyond [0, 1] the end
  // segments are carried on, for easings that overshoot.
  Vector3 at(float f) const;
  float length() const { return distances_.empty() ? 0.0f : distances_.back(); }

 private:
  // The point of segment `segment` at parameter `u` in [0, 1].
  Vector3 onSegment(std::size_t segment, float u) const;

  static constexpr int kSamplesPerSegment = 16;
  std::vector<Vector3> points_;
  PathShape shape_ = PathShape::Linear;
  // Distance along the path at each sample, kSamplesPerSegment per segment plus the start.
  std::vector<float> distances_;
};

}  // namespace engine
