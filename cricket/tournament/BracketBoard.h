#pragma once

#include <array>
#include <vector>

#include "cricket/tournament/Pool.h"
#include "cricket/tournament/UIStuff.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace cricket {

// The tournament board as the scene shows it between matches: both pools' teams down the sides and
// the knockout tree between them, quarter-finals to the final, with a display for every pairing.
struct BracketBoard {
  static constexpr int kPoolRows = 7;

  engine::Ref<engine::GameObject> board;
  // The pairings' displays, for TournamentManager::uiStuff.
  UIStuff uiStuff;
  // One text per team of each pool.
  std::array<std::vector<engine::Ref<engine::Text>>, 2> poolRows;

  // Builds the board to fill `parent`, a screen element; every win and loss mark starts hidden.
  static BracketBoard build(engine::GameObject& parent);
  // Writes the first two pools' team names and the qualifiers, and picks the player's team out in the
  // pools and in the pairings drawn so far.
  void showPools(const std::vector<Pool>& pools, int playerTeam) const;
};

}  // namespace cricket
