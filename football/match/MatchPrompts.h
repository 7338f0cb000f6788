#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace shell {
class PauseScript;
}  // namespace shell

namespace football {

class CoreGame;

// Tells a new player what to do when the match waits for them: before the kick-off, and while one of
// their throw-ins or corners waits for pass, with a mark of where the throw-in is aimed.
class MatchPrompts final : public engine::Behaviour {
 public:
  // How the desktop's keys and pad press pass, shown under each prompt.
  static constexpr const char* kPassKeys = "Z or Ctrl on the keyboard, A on a pad";

  engine::Ref<CoreGame> coreGame;               // found in the scene when unset
  engine::Ref<shell::PauseScript> pauseScript;  // found in the scene when unset

  // The prompt's lines now; empty while nothing waits for the player.
  std::vector<std::string> lines() const;

  void onStart() override;
  void onOverlay(engine::Overlay& overlay) override;

 private:
  void drawAim(engine::Overlay& overlay) const;
};

}  // namespace football
