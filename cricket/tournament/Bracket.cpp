/*
 * Pairs two team indices with the display that shows them: make fills in the names, and showWinner
 * later switches on the marks for the result.
 */
#include "cricket/tournament/Bracket.h"

#include "cricket/match/TeamData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace cricket {

namespace {

void writeName(const engine::Ref<engine::Text>& text, int teamIndex) {
  const Team* team = TeamData::teamAt(teamIndex);
  // An index without a team, such as -1, clears the name.
  if (text) text->setText(team != nullptr ? team->name : std::string());
}

void show(const engine::Ref<engine::GameObject>& mark) {
  if (mark) mark->setActive(true);
}

}  // namespace

Bracket Bracket::make(int team1, int team2, const BracketUI& ui) {
  writeName(ui.teamName1, team1);
  writeName(ui.teamName2, team2);
  return {team1, team2, ui};
}

// Only switches marks on; the other two stay as they are.
void Bracket::showWinner(bool team1Won) const {
  show(team1Won ? myUI.enableOnWin1 : myUI.enableOnWin2);
  show(team1Won ? myUI.enableOnLoss2 : myUI.enableOnLoss1);
}

}  // namespace cricket
