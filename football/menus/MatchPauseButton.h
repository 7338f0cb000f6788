#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "shell/PauseScript.h"

namespace football {

class CoreGame;

// The match's one pause button: a press of it, or of one of its keys, pauses through the pause
// screen's script, whose menu then resumes. It only pauses: a key that closes the menu is not taken as
// a new pause in the same frame, whichever of the two looks at the keys first. It leaves the screen at
// the final whistle, when the end screen offers the ways on.
class MatchPauseButton final : public engine::Behaviour {
 public:
  engine::Ref<shell::PauseScript> pauseScript;
  engine::Ref<CoreGame> coreGame;  // found in the scene when unset
  std::vector<engine::KeyCode> keys{engine::KeyCode::Escape, engine::KeyCode::P};

  // Bound to the button.
  void OnClick();

  void onStart() override;
  void onFrame() override;

 private:
  bool pausedAtLastLook_ = false;
};

}  // namespace football
