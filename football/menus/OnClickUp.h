#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "football/menus/SelectTeamManager.h"

namespace football {

// A selector's "next team" control, and the switch that brings up the presentation panel.
class OnClickUp final : public engine::Behaviour {
 public:
  static void reflect(engine::TypeBuilder<OnClickUp>& t) {
    t.base<engine::Behaviour>()
        .operation("OnClick", &OnClickUp::OnClick)
        .operation("enablepanel", &OnClickUp::enablepanel);
  }

  engine::Ref<SelectTeamManager> selectTeamManager;
  // The presentation panel, kept at scale 0 until it is wanted.
  engine::Ref<engine::GameObject> rawimage;

  void OnClick() {
    if (SelectTeamManager* selector = selectTeamManager.get()) selector->Up();
  }
  void enablepanel() {
    if (engine::GameObject* panel = rawimage.get()) panel->transform().setLocalScale(engine::Vector3::one());
  }
};

}  // namespace football
