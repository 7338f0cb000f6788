#pragma once

#include "cricket/tournament/BracketBoard.h"
#include "engine/core/Behaviour.h"

namespace cricket {

// Keeps a tournament board's pools current: whenever the board is shown it writes the pools of the
// scene's tournament, with the qualifiers drawn so far and the player's team picked out.
class BracketBoardView final : public engine::Behaviour {
 public:
  BracketBoard board;

  void onEnable() override;
};

}  // namespace cricket
