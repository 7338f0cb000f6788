#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"
#include "penalty/SimpleMatchLogic.h"

namespace football {

// The set-up of a friendly match. For now it carries only the clearing of the penalty shoot-out's
// match counters, which the shoot-out's restart button calls before a new match.
class FriendlyMatch : public engine::Behaviour {
 public:
  static void reflect(engine::TypeBuilder<FriendlyMatch>& t) {
    t.base<engine::Behaviour>().operation("ResetValues", &FriendlyMatch::ResetValues);
  }

  void ResetValues() { penalty::SimpleMatchLogic::resetCounters(); }
};

}  // namespace football
