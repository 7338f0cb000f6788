#include "engine/animation/BoneTrack.h"

#include <algorithm>

namespace engine {

namespace {

// The keys on either side of `time` and how far between them it lies.
template <class Key>
std::pair<const Key*, const Key*> bracket(const std::vector<Key>& keys, float time, float& fraction) {
  fraction = 0.0f;
  if (time <= keys.front().time) return {&keys.front(), &keys.front()};
  if (time >= keys.back().time) return {&keys.back(), &keys.back()};
  const auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
  const Key& b = *after;
  const Key& a = *(after - 1);
  const float span = b.time - a.time;
  fraction = span > 0.0f ? (time - a.time) / span : 0.0f;
  return {&a, &b};
}

}  // namespace

std::optional<Vector3> BoneTrack::positionAt(float time) const {
  if (positions.empty()) return std::nullopt;
  float f = 0.0f;
  const auto [a, b] = bracket(positions, time, f);
  return Vector3::lerpUnclamped(a->value, b->value, f);
}

std::optional<Quaternion> BoneTrack::rotationAt(float time) const {
  const std::optional<Quaternion> blended = blendableRotationAt(time);
  if (!blended) return std::nullopt;
  return blended->normalized();
}

std::optional<Quaternion> BoneTrack::blendableRotationAt(float time) const {
  if (rotations.empty()) return std::nullopt;
  float f = 0.0f;
  const auto [a, b] = bracket(rotations, time, f);
  // Keys lie close together, where a straight blend is as good as the arc and far cheaper: every bone
  // of every figure is sampled every frame. q and -q are the same turn; blend along the short way.
  const Quaternion from = a->value;
  Quaternion to = b->value;
  if (Quaternion::dot(from, to) < 0.0f) to = {-to.x, -to.y, -to.z, -to.w};
  return Quaternion{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f, from.z + (to.z - from.z) * f,
                    from.w + (to.w - from.w) * f};
}

}  // namespace engine
