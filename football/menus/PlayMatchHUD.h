#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace football {

// A play button that starts a friendly behind a loading cover.
class PlayMatchHUD final : public engine::Behaviour {
 public:
  static constexpr float kLoadDelay = 2.0f;

  static void reflect(engine::TypeBuilder<PlayMatchHUD>& t) {
    t.base<engine::Behaviour>().operation("OnClick", &PlayMatchHUD::OnClick);
  }

  // Shown while the match loads.
  engine::Ref<engine::GameObject> loading;

  void OnClick();

 private:
  engine::Routine loadMatchStart();
};

}  // namespace football
