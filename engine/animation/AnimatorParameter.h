#pragma once

#include <string>

namespace engine {

// A named input of an animator controller that transitions test; the game sets it at run time.
struct AnimatorParameter {
  enum class Kind { Float, Int, Bool };

  std::string name;
  Kind kind = Kind::Float;
  // The value it starts with, read as the parameter's kind.
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

}  // namespace engine
