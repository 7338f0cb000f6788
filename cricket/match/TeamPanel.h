#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "lib/QuillonBehaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace cricket {

// One tile of the team chooser: the team's name on its jersey colour, with controls that make it the
// batting or the fielding team.
class TeamPanel final : public lib::QuillonBehaviour {
 public:
  // Raised with the tile's team index when its controls choose it; the match director listens.
  static inline engine::Event<int> battingTeamChosen;
  static inline engine::Event<int> fieldingTeamChosen;

  // Tinted with the team's jersey.
  engine::Ref<engine::Image> setJerseyColor;
  engine::Ref<engine::Text> teamName;

  // Shows the team at this index of the scene's team list.
  void SetDisplayedTeam(int index);
  int displayedTeam() const { return teamIndex_; }

  // Bound to the tile's controls.
  void SetBattingTeamToThis();
  void SetFieldingTeamToThis();

  static void reflect(engine::TypeBuilder<TeamPanel>& t);

 private:
  int teamIndex_ = -1;
};

}  // namespace cricket
