#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace football {

// The buttons that set up a friendly match and leave for the pre-match scene, the quick-play buttons
// that leave for a named scene, and the clearing of the penalty shoot-out's match counters.
class FriendlyMatch : public engine::Behaviour {
 public:
  static constexpr float kOnClickDelay = 0.1f;
  static constexpr float kQuickPlayDelay = 0.6f;
  static constexpr const char* kAdCaller = "FriendlyMatch";

  static void reflect(engine::TypeBuilder<FriendlyMatch>& t) {
    t.base<engine::Behaviour>()
        .operation("OnClick", &FriendlyMatch::OnClick)
        .operation("QuickPlay", &FriendlyMatch::QuickPlay)
        .operation("QuickPlayNew", &FriendlyMatch::QuickPlayNew)
        .operation("ResetValues", &FriendlyMatch::ResetValues);
  }

  // What every way into a friendly does first: the match is a friendly ("KindCompetition") and the
  // competition is left (`Tournament_Manager::Tournament` false).
  static void chooseFriendly();

  void OnClick();
  void QuickPlay(std::string scene);
  void QuickPlayNew(std::string scene);
  void ResetValues();

  // The screen stays on through the menus and the match.
  void onStart() override;

 private:
  engine::Routine loadAfterClick();
  engine::Routine quickPlay(std::string scene);
};

}  // namespace football
