#pragma once

#include <memory>

#include "art/cricket/CricketSheet.h"
#include "engine/core/Vector2.h"
#include "engine/render/Material.h"

namespace art {

// The cricket figures as animated sprites, drawn once per run: the batter (facing +x) and the fielding
// side (bowler, fielders and umpire facing -x, the wicket-keeper +x), in frames of
// CricketSheet::kFrameWidth x kFrameHeight pixels placed by the point between the feet, about 1.7 world
// units tall. Every clip runs at the sprite library's 18 frames a second.
//
// Recolouring: a material from battingMaterial() or fieldingMaterial() takes the team's colours as
// "_Primary" (shirt and trousers), "_Secondary" (sleeves, helmet, cap) and "_Skin"; give it to the
// figures' sprite renderers. All fielding-side sheets share one texture, so one material serves them.
class CricketSprites {
 public:
  // Clip names. Batter: kIdle (stance), kSwingLeft and kSwingRight (each sends kHitNow on its contact
  // frame, then returns to kIdle), kBowled (holds its end), kCelebrate (loops).
  static constexpr const char* kIdle = "Idle";
  static constexpr const char* kSwingLeft = "SwingLeft";
  static constexpr const char* kSwingRight = "SwingRight";
  static constexpr const char* kBowled = "Bowled";
  static constexpr const char* kCelebrate = "Celebrate";
  // Bowler: kIdle (ball in hand), kRunUp (loops), kPitch (the last strides and the delivery; sends
  // kPitchNow at the release, then returns to kIdle).
  static constexpr const char* kRunUp = "RunUp";
  static constexpr const char* kPitch = "Pitch";
  // Fielder: kIdle (ready), kRun (loops), kCatch (holds the ball), kThrow (back to kIdle).
  // Wicket-keeper: kIdle (crouched), kCatch.
  static constexpr const char* kRun = "Run";
  static constexpr const char* kCatch = "Catch";
  static constexpr const char* kThrow = "Throw";
  // Umpire: kIdle, kOut (finger raised) and kSix (both arms up), both holding their end.
  static constexpr const char* kOut = "Out";
  static constexpr const char* kSix = "Six";
  // The animation messages.
  static constexpr const char* kHitNow = "HitNow";
  static constexpr const char* kPitchNow = "PitchNow";

  static const CricketSheet& batter();
  static const CricketSheet& bowler();
  static const CricketSheet& fielder();
  static const CricketSheet& keeper();
  static const CricketSheet& umpire();

  // New materials for the batting and the fielding side, to be recoloured with a team.
  static std::shared_ptr<engine::Material> battingMaterial();
  static std::shared_ptr<engine::Material> fieldingMaterial();

  // Seconds from the start of a swing to its kHitNow (the same for both swings), and from the start of
  // kPitch to its kPitchNow.
  static float swingLeadSeconds();
  static float pitchLeadSeconds();
  // Where the middle of the bat is at the kHitNow frame of a swing, and where the ball leaves the
  // bowler's hand at kPitchNow: world units from the sprite's placing point, unscaled, as drawn.
  static engine::Vector2 batContactOffset(const char* swing);
  static engine::Vector2 releaseOffset();
  // The running clips (kRunUp, kRun and the first runUpSeconds() of kPitch) run on the spot: moving the
  // figure at runSpeed() world units a second (unscaled) keeps its feet from sliding on the ground.
  static float runSpeed();
  static float runUpSeconds();
};

}  // namespace art
