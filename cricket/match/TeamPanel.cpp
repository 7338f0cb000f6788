/*
 * Ties a tile to one team index, which selects the name and jersey shown and is what both static
 * events carry when a control is pressed.
 */
#include "cricket/match/TeamPanel.h"

#include "cricket/match/TeamData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cricket {

void TeamPanel::reflect(engine::TypeBuilder<TeamPanel>& t) {
  t.base<lib::QuillonBehaviour>()
      .operation("SetBattingTeamToThis", &TeamPanel::SetBattingTeamToThis)
      .operation("SetFieldingTeamToThis", &TeamPanel::SetFieldingTeamToThis);
}

void TeamPanel::SetDisplayedTeam(int index) {
  // Stored before the lookup: for an index without a team the tile keeps its old look but reports
  // the new index.
  teamIndex_ = index;
  const Team* team = TeamData::teamAt(index);
  if (team == nullptr) return;
  if (teamName) teamName->setText(team->name);
  if (setJerseyColor) setJerseyColor->setColor(team->jersey);
}

void TeamPanel::SetBattingTeamToThis() {
  battingTeamChosen.raise(teamIndex_);
}

void TeamPanel::SetFieldingTeamToThis() {
  fieldingTeamChosen.raise(teamIndex_);
}

}  // namespace cricket
