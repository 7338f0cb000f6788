#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// A behaviour on an object kept across scene loads, which runs routines that must outlive their starter.
class RoutineHost final : public Behaviour {
 public:
  static constexpr bool kCloneable = false;

  // The host of the current world, made on first use.
  static RoutineHost& instance();

  RoutineId run(Routine routine) { return startRoutine(std::move(routine)); }
};

}  // namespace engine
