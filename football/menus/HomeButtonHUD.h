#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace football {

// The in-match home button: back to the main menu a second after the press, paused or not.
class HomeButtonHUD final : public engine::Behaviour {
 public:
  static constexpr float kLoadDelay = 1.0f;

  static void reflect(engine::TypeBuilder<HomeButtonHUD>& t) {
    t.base<engine::Behaviour>().operation("OnClick", &HomeButtonHUD::OnClick);
  }

  void OnClick();

 private:
  engine::Routine goHome();
};

}  // namespace football
