#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// A value over time given by keys, for designer-tuned shapes (a weight over a clip's progress, a
// sideways slide over a dive). Between two keys the value follows a cubic Hermite segment through
// their tangents; before the first key and after the last, the nearest key holds. No keys read 0.
class AnimationCurve {
 public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes leaving the key to the left and to the right, in value per unit of time.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
  };

  AnimationCurve() = default;
  // Keys in any order; they are sorted by time.
  AnimationCurve(std::initializer_list<Key> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve linear(float t0, float v0, float t1, float v1);
  // An S-shaped ease from (t0, v0) to (t1, v1): flat at both ends.
  static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);

  float evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
