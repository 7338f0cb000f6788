#pragma once

#include <span>

#include "engine/core/Color.h"

namespace football {

// What a team wears, read from the eight colours of its team file in the order the files give them:
// shirt, shirt trim, shorts, socks, keeper shirt, keeper shorts, shirt number, boots.
struct TeamKit {
  engine::Color shirt;
  engine::Color trim;
  engine::Color shorts;
  engine::Color socks;
  engine::Color keeperShirt;
  engine::Color keeperShorts;
  engine::Color number;
  engine::Color boots;

  // The kit of a team file's colours, in the file's order; a colour the file did not give (missing, or
  // all zero) takes a plain default, so a damaged file still dresses the team.
  static TeamKit from(std::span<const engine::Color> colors);
  // The change kit a visiting team wears when its shirts would be mistaken for the home team's: the
  // trim becomes the shirt and the shirt colour the trim and shorts.
  TeamKit changeKit() const;
  // True when two shirts are too alike to tell the teams apart from the stands' distance.
  static bool clash(engine::Color a, engine::Color b);
  // The visiting kit to play in against `home`.
  static TeamKit visitingAgainst(const TeamKit& home, const TeamKit& visit);
};

}  // namespace football
