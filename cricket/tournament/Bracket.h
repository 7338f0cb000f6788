#pragma once

#include "cricket/tournament/BracketUI.h"

namespace cricket {

// One knockout pairing of two teams, shown on its display.
struct Bracket {
  // Team indices.
  int team1 = -1;
  int team2 = -1;
  BracketUI myUI;

  // A pairing that writes both teams' names into its display.
  static Bracket make(int team1, int team2, const BracketUI& ui);
  // The winner as its display shows it: the win mark on one side, the loss mark on the other.
  void showWinner(bool team1Won) const;
  bool contains(int team) const { return team1 == team || team2 == team; }
};

}  // namespace cricket
