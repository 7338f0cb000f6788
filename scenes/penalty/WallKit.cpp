/*
 * Recolours the wall's figures on each new-turn event, choosing the kit by whether the match
 * logic's count is even or odd.
 */
#include "scenes/penalty/WallKit.h"

#include "penalty/Shoot.h"
#include "penalty/SimpleMatchLogic.h"
#include "penalty/Wall.h"
#include "scenes/penalty/SideKits.h"

namespace scenes::shootout {

void WallKit::onCreate() {
  // Subscribed before any start: the ball sets up the first turn from its own.
  turnToken_ = penalty::Shoot::EventDidPrepareNewTurn.subscribe(*this, [this] { dress(); });
}

void WallKit::onDestroy() {
  penalty::Shoot::EventDidPrepareNewTurn.unsubscribe(turnToken_);
}

void WallKit::dress() {
  penalty::Wall* wall = penalty::Wall::share.get();
  if (!wall) return;
  // Counts 0, 2 and 4 are the player's kicks, 1 and 3 the computer's.
  const bool playerKicks = penalty::SimpleMatchLogic::_count % 2 == 0;
  for (art::HumanoidRig::Materials& dress : wall->_dresses) {
    // A copy, since the shared kits are constants and each figure puts its own skin and hair into
    // it.
    art::FigureKit kit = playerKicks ? SideKits::kComputer : SideKits::kPlayer;
    kit.skin = dress.kit.skin;
    kit.hair = dress.kit.hair;
    art::HumanoidRig::recolour(dress, kit);
  }
}

}  // namespace scenes::shootout
