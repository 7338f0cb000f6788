#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "lib/sprites/SpriteSheet.h"

namespace scenes::cricketmatch {

// The pictures the cricket scene is drawn with: the figures' sheets with their animations, the stumps,
// the ball and the ground. Everything the scene shows of the art comes through here, so the art behind
// it changes in this one place.
//
// The animations play at 18 frames a second: the batter's "Idle", "SwingLeft", "SwingRight" and "Out";
// the bowler's "Idle" and "Pitch" (run-up and delivery); the fielders' and the keeper's "Idle" and
// "Dive". The scene puts its messages on the frames named here.
struct CricketCast {
  // The frame of "Pitch" at which the ball leaves the bowler's hand.
  static int releaseFrame();
  // The frame of each swing at which the bat meets the ball's line.
  static int contactFrame();

  // Each sheet is made as a component of a new object of the world; figures point at it.
  static lib::SpriteSheet& batter(engine::World& world);
  static lib::SpriteSheet& bowler(engine::World& world);
  static lib::SpriteSheet& fielder(engine::World& world);
  static lib::SpriteSheet& keeper(engine::World& world);

  static std::shared_ptr<engine::Sprite> stumps(bool broken);
  static std::shared_ptr<engine::Sprite> ball();
  // The grass with its mown bands, the pitch with its creases, and the rope's ring, all lying flat.
  static std::shared_ptr<engine::Sprite> grass();
  static std::shared_ptr<engine::Sprite> pitchStrip();
  static std::shared_ptr<engine::Sprite> rope();

  // A shirt in white, to be tinted with a team's jersey on its tile.
  static std::shared_ptr<engine::Sprite> jerseyIcon();

  // A material for one side's figures, recoloured by its "_Primary", "_Secondary" and "_Skin".
  static std::shared_ptr<engine::Material> teamMaterial();
};

}  // namespace scenes::cricketmatch
