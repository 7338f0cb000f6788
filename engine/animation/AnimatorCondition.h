#pragma once

#include <string>

namespace engine {

// One test of a transition on a parameter: floats compare with Greater and Less, integers also with
// Equals and NotEqual (against the threshold rounded), booleans with IsTrue and IsFalse.
struct AnimatorCondition {
  enum class Mode { Greater, Less, Equals, NotEqual, IsTrue, IsFalse };

  std::string parameter;
  Mode mode = Mode::IsTrue;
  float threshold = 0.0f;
};

}  // namespace engine
