/*
 * Leads from the team tiles to a running match. A tile's press raises TeamPanel's static event;
 * teamChosen records the index and swaps the screens, and play passes the mode to the director and
 * starts the game. The tiles' buttons are wired from onFrame, because they exist only after the
 * strip has built them.
 */
#include "cricket/match/TeamChooser.h"

#include "cricket/match/GameManager1.h"
#include "cricket/match/TeamData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace cricket {

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

void TeamChooser::reflect(engine::TypeBuilder<TeamChooser>& t) {
  t.operation("PlaySingleMatch", &TeamChooser::PlaySingleMatch)
      .operation("PlayTournament", &TeamChooser::PlayTournament)
      .operation("BackToTeams", &TeamChooser::BackToTeams);
}

void TeamChooser::onCreate() {
  chosenToken_ = TeamPanel::battingTeamChosen.subscribe(*this, [this](int index) { teamChosen(index); });
}

void TeamChooser::onStart() {
  show(matchControls, false);
}

void TeamChooser::onDestroy() {
  TeamPanel::battingTeamChosen.unsubscribe(chosenToken_);
}

void TeamChooser::onFrame() {
  // The tiles are copied from their template before the strip's first frame; each copy's button then
  // chooses its own team.
  if (wired_ || !tiles || tiles->panels().empty()) return;
  for (const engine::Ref<TeamPanel>& tile : tiles->panels()) {
    auto* button = tile ? tile->getComponent<engine::Button>() : nullptr;
    if (button == nullptr) continue;
    // The handler keeps its own copy of the Ref, so it does not depend on the loop's reference.
    button->onClick.subscribe(*tile, [tile] {
      if (tile) tile->SetBattingTeamToThis();
    });
  }
  const engine::Ref<TeamPanel>& first = tiles->panels().front();
  auto* firstButton = first ? first->getComponent<engine::Button>() : nullptr;
  if (keys && firstButton != nullptr) keys->preferred = {firstButton};
  // Set even when some tile has no button: a second pass would subscribe the other buttons twice.
  wired_ = true;
}

void TeamChooser::teamChosen(int index) {
  const Team* team = TeamData::teamAt(index);
  // An index without a team leaves the earlier choice and the open screen as they were.
  if (team == nullptr) return;
  chosenTeam_ = index;
  if (chosenTeamName) chosenTeamName->setText(team->name);
  show(teamChoice, false);
  show(modeChoice, true);
}

// The chosen index is kept, so chosenTeam() still gives the earlier team until another tile is
// pressed.
void TeamChooser::BackToTeams() {
  show(modeChoice, false);
  show(teamChoice, true);
}

void TeamChooser::play(bool tournament) {
  if (chosenTeam_ < 0 || !director) return;
  show(modeChoice, false);
  show(teamChoice, false);
  show(matchControls, true);
  director->SetTournamentMode(tournament);
  director->StartGame();
}

}  // namespace cricket
