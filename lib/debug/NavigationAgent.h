#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace lib {

// How far a navigation agent's path reaches its destination.
enum class PathStatus { Complete = 0, Partial = 1, Invalid = 2 };

// What the navigation-agent events read of an agent that finds paths; a path finder in a scene derives
// from it and keeps these answers current.
class NavigationAgent : public engine::Behaviour {
 public:
  virtual engine::Vector3 destination() const = 0;
  virtual bool hasPath() const = 0;
  virtual bool isPathStale() const = 0;
  virtual PathStatus pathStatus() const = 0;
  virtual float remainingDistance() const = 0;
};

}  // namespace lib
