#pragma once

#include <functional>
#include <string>

#include "engine/core/Value.h"

namespace engine {

// Something a clip does at a moment of its time: calls `callback` when it is set, else the reflected
// operation `operation` (with `argument`) on every component of the animated object.
struct ClipEvent {
  float time = 0.0f;
  std::string operation;
  Value argument;
  std::function<void()> callback;
};

}  // namespace engine
