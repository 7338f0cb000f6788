#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// The keyed local position and rotation of one bone over a clip's time, sampled with linear
// interpolation (positions) and normalised linear interpolation (rotations); before the first key and
// after the last, the nearest key holds.
struct BoneTrack {
  struct PositionKey {
    float time;
    Vector3 value;
  };
  struct RotationKey {
    float time;
    Quaternion value;
  };

  std::string bone;
  std::vector<PositionKey> positions;  // in time order
  std::vector<RotationKey> rotations;  // in time order

  // The position at `time`; empty when the track keys no position.
  std::optional<Vector3> positionAt(float time) const;
  // The rotation at `time`; empty when the track keys no rotation.
  std::optional<Quaternion> rotationAt(float time) const;
  // The same before normalisation (its length a little under 1 between keys), for a mix that
  // normalises its weighted sum once.
  std::optional<Quaternion> blendableRotationAt(float time) const;
};

}  // namespace engine
