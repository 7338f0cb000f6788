#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace shell {

// The pause button of a play scene. Pausing silences the game and covers it with the "adverts loading"
// overlay at once; the pause menu comes up, and the game stops, a moment later. The moment is real
// time: a game held all but still (a kick-off waiting for the first touch) or fast-forwarded pauses
// just the same. Also fast-forward.
class PauseScript final : public engine::Behaviour {
 public:
  static constexpr float kPanelDelay = 2.0f;
  static constexpr float kAdvertDelay = 0.9f;
  static constexpr float kFastForward = 5.0f;

  // The pause panel.
  engine::Ref<engine::GameObject> pausemenu;
  // The full-screen overlay that says adverts are loading; found by name when not set.
  engine::Ref<engine::GameObject> loadingads;
  bool paused = false;

  void onStart() override;

  // The pause / resume button.
  void pause();
  void Showpanels();
  void Showadss();
  // Leaves for another scene (the pause menu's home and restart buttons).
  void loadScene(const std::string& name);
  // Fast-forward: ×5 per press, compounding up to the fastest the runtime keeps up with.
  void Increasetime();
  void Normalime();

 private:
  // The advert (when `advert`) and then the panel, after their delays.
  engine::Routine comeUp(bool advert);

  engine::RoutineId comingUp_ = 0;
};

}  // namespace shell
