/*
 * Rewrites the board's pools from the scene's tournament on each enable, and leaves them alone
 * when there is none.
 */
#include "cricket/tournament/BracketBoardView.h"

#include "cricket/tournament/TournamentManager.h"

namespace cricket {

void BracketBoardView::onEnable() {
  if (const TournamentManager* tournament = TournamentManager::single.get())
    board.showPools(tournament->pools, TournamentManager::PlayerTeam());
}

}  // namespace cricket
