#pragma once

#include <vector>

#include "cricket/match/TeamPanel.h"
#include "engine/core/Ref.h"
#include "lib/QuillonBehaviour.h"

namespace cricket {

// The team chooser: one tile per team of the scene's list, side by side from left to right in file
// order, made from a template tile before the first frame.
class TeamListPanel final : public lib::QuillonBehaviour {
 public:
  engine::Ref<TeamPanel> teamPanelTemplate;

  const std::vector<engine::Ref<TeamPanel>>& panels() const { return panels_; }

  void onStart() override;

 private:
  std::vector<engine::Ref<TeamPanel>> panels_;
};

}  // namespace cricket
