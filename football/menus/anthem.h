#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"

namespace football {

// The pre-match anthem: the banner advert shows while it plays, and when it has played (or the player
// skips it) the walk-out follows.
class anthem final : public engine::Behaviour {
 public:
  // How long the anthem plays before the walk-out.
  static constexpr float kAnthemSeconds = 69.0f;
  static constexpr const char* kAdCaller = "anthem";

  static void reflect(engine::TypeBuilder<anthem>& t) {
    t.base<engine::Behaviour>()
        .operation("CompleteAnthem", &anthem::CompleteAnthem)
        .operation("Skip", &anthem::Skip);
  }

  void onStart() override;
  void CompleteAnthem();
  void Skip();
};

}  // namespace football
