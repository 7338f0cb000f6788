/*
 * Turns a list of points into a polyline or curve that is walked by distance. The constructor
 * samples every segment through onSegment() and stores the running length in distances_. at()
 * searches that table for the wanted length, then turns the entry it finds back into a segment and
 * a parameter for onSegment(). The table matches points_ and shape_ as they were at construction,
 * so a change to either would need it rebuilt.
 */
#include "engine/tween/internal/TweenPath.h"

#include <algorithm>
#include <cassert>

namespace engine {

TweenPath::TweenPath(std::vector<Vector3> points, PathShape shape)
    : points_(std::move(points)), shape_(shape) {
  assert(points_.size() >= 2 && "a path needs two points");
  const std::size_t segments = points_.size() - 1;
  // Three points give 2 * 16 + 1 = 33 entries; entry 0 is the start.
  distances_.reserve(segments * kSamplesPerSegment + 1);
  distances_.push_back(0.0f);
  Vector3 previous = points_.front();
  for (std::size_t s = 0; s < segments; ++s) {
    for (int i = 1; i <= kSamplesPerSegment; ++i) {
      const Vector3 p = onSegment(s, static_cast<float>(i) / kSamplesPerSegment);
      distances_.push_back(distances_.back() + Vector3::distance(previous, p));
      previous = p;
    }
  }
}

Vector3 TweenPath::onSegment(std::size_t segment, float u) const {
  const Vector3 p1 = points_[segment];
  const Vector3 p2 = points_[segment + 1];
  if (shape_ == PathShape::Linear) return Vector3::lerpUnclamped(p1, p2, u);
  // The ends get mirrored neighbours, so the curve leaves the first point and reaches the last along the
  // path.
  const Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2.0f - p2;
  const Vector3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2 * 2.0f - p1;
  const float u2 = u * u;
  const float u3 = u2 * u;
  // Uniform Catmull-Rom: u = 0 gives p1 and u = 1 gives p2, so neighbouring segments meet at their
  // shared point.
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

Vector3 TweenPath::at(float f) const {
  const std::size_t segments = points_.size() - 1;
  const float total = length();
  if (total <= 0.0f) return points_.front();
  if (f <= 0.0f) {
    const float first = Vector3::distance(points_[0], points_[1]);
    // The overshoot is a share of the whole path, rescaled to this segment: with total 10 and
    // first 4, f = -0.1 gives -0.25, a point 1 unit before the start.
    return first > 0.0f ? Vector3::lerpUnclamped(points_[0], points_[1], f * total / first) : points_[0];
  }
  if (f >= 1.0f) {
    const Vector3 a = points_[segments - 1];
    const Vector3 b = points_[segments];
    const float last = Vector3::distance(a, b);
    return last > 0.0f ? b + (b - a) * ((f - 1.0f) * total / last) : b;
  }
  const float wanted = f * total;
  const auto it = std::lower_bound(distances_.begin(), distances_.end(), wanted);
  const auto sample = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - distances_.begin()));
  const float d0 = distances_[sample - 1];
  const float d1 = distances_[sample];
  const float within = d1 > d0 ? (wanted - d0) / (d1 - d0) : 0.0f;
  // Undoes the constructor's numbering: entry 20 is segment 19 / 16 = 1 and step 3, so u lies
  // between 3/16 and 4/16.
  const std::size_t segment = (sample - 1) / kSamplesPerSegment;
  const auto step = static_cast<float>((sample - 1) % kSamplesPerSegment);
  return onSegment(segment, (step + within) / kSamplesPerSegment);
}

}  // namespace engine
