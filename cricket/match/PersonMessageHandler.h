#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"

namespace cricket {

// On the bowler's and the batter's figures: passes their animations' release and contact frames on
// to the match director.
class PersonMessageHandler final : public engine::Behaviour {
 public:
  void PitchNow();
  void HitNow();

  static void reflect(engine::TypeBuilder<PersonMessageHandler>& t);
};

}  // namespace cricket
