/*
 * Supplies the fixed table of advert cards, built on first call and shared by reference
 * afterwards. The texts are views of string literals, so they stay valid for the whole run.
 */
#include "shell/HouseCard.h"

namespace shell {

const std::array<HouseCard, 2>& HouseCard::cards() {
  using engine::Color;
  static const std::array<HouseCard, 2> kCards = {{
      {Picture::GoalAndBall, "PENALTY SHOOT-OUT", "Five kicks each. Beat the keeper, then save the shots.",
       "In the main menu", Color::fromBytes(18, 94, 54), Color::fromBytes(255, 214, 64)},
      {Picture::StumpsAndBall, "CRICKET CHASE", "One innings, one target. Can your team chase it down?",
       "In the main menu", Color::fromBytes(24, 52, 112), Color::fromBytes(240, 120, 48)},
  }};
  return kCards;
}

}  // namespace shell
