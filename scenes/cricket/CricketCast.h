#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "lib/sprites/SpriteSheet.h"

namespace scenes::cricketmatch {

// The pictures the cricket scene is drawn with: the figures' sheets with their animations, the stumps,
// the ball and the ground. Everything the scene shows of the art comes through here, so the art behind
// it changes in this one place.
//
// The figures are drawn side-on, about 1.5 units tall at scale 1 and placed by their feet: the batter and the
// keeper face +x, the bowler, fielders and umpire -x. Their animations play at 18 frames a second and
// carry their own messages: the batter's "SwingLeft" and "SwingRight" send "HitNow" at the contact, the
// bowler's "Pitch" sends "PitchNow" at the release.
struct CricketCast {
  // Each sheet is made as a component of a new object of the world; figures point at it.
  static lib::SpriteSheet& batter(engine::World& world);
  static lib::SpriteSheet& bowler(engine::World& world);
  static lib::SpriteSheet& fielder(engine::World& world);
  static lib::SpriteSheet& keeper(engine::World& world);
  static lib::SpriteSheet& umpire(engine::World& world);
  // The fielders' and keeper's reaction to a ball that reaches them.
  static const char* catchAnimation();

  // Seconds from the start of a swing to its contact, and of the delivery to its release.
  static float swingLead();
  // The bowler's run-up clip. His running runs on the spot at runSpeed() world units a second (at
  // scale 1), through the run-up and the first deliveryRunSeconds() of his delivery.
  static const char* runUpAnimation();
  static float runSpeed();
  static float deliveryRunSeconds();
  // Where the bat meets the ball and where the ball leaves the bowler's hand, in world units from the
  // figure's feet.
  static engine::Vector2 batContact();
  static engine::Vector2 release();

  // New materials for the batting and the fielding side, recoloured by "_Primary", "_Secondary" and
  // "_Skin".
  static std::shared_ptr<engine::Material> battingMaterial();
  static std::shared_ptr<engine::Material> fieldingMaterial();

  static std::shared_ptr<engine::Sprite> stumps(bool broken);
  static std::shared_ptr<engine::Sprite> ball();
  // The grass with its mown bands, the pitch with its creases, and the rope's ring, all lying flat.
  static std::shared_ptr<engine::Sprite> grass();
  static std::shared_ptr<engine::Sprite> pitchStrip();
  static std::shared_ptr<engine::Sprite> rope();
  // A shirt in white, to be tinted with a team's jersey on its tile.
  static std::shared_ptr<engine::Sprite> jerseyIcon();
};

}  // namespace scenes::cricketmatch
