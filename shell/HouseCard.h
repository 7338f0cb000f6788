#pragma once

#include <array>
#include <string_view>

#include "engine/core/Color.h"

namespace shell {

// A card of the built-in advert network: it promotes another mode of the game.
struct HouseCard {
  // The picture a card draws.
  enum class Picture { GoalAndBall, StumpsAndBall };

  Picture picture;
  std::string_view title;
  std::string_view tagline;
  std::string_view action;
  engine::Color background;
  engine::Color accent;

  // The cards in the order they take turns; the network is made with as many.
  static const std::array<HouseCard, 2>& cards();
  // The text of the banner strip.
  static constexpr std::string_view kBannerText =
      "TURFMARK LEAGUE  -  Penalty shoot-out and cricket chase: play them now!";
};

}  // namespace shell
