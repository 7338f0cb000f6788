#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"

namespace art {

// The motions of the game's figures, authored as keyed joint poses of HumanoidSkeleton, built once and
// shared. Lengths hold the moments the game acts on: the ball leaves the foot at 0.4 s of "shoot" and
// 1.3 s of "shoot2", at 0.5 s of "pass" and "tackle"; a dive lands at 0.6 s; a keeper's throw lets go at
// 0.65 of "gk_throw_up".
class ClipLibrary {
 public:
  // Which figure a set of clips is for.
  enum class Cast {
    FieldPlayer,    // the match's outfield players
    MatchKeeper,    // the match's goalkeepers
    PenaltyKeeper,  // the shoot-out keeper, driven by an animator
    Kicker,         // the shoot-out kickers and the practice shooter
    Wall,           // the figures of the shoot-out's defensive wall
  };

  // The clip of this name; null (logged) when there is none.
  static std::shared_ptr<const engine::AnimationClip> clip(std::string_view name);
  static const std::vector<std::string_view>& names();
  // The clips a figure of this cast plays.
  static std::vector<std::shared_ptr<const engine::AnimationClip>> clipsFor(Cast cast);
  // Adds the cast's clips to a clip player.
  static void addTo(engine::ClipPlayer& player, Cast cast);
  // A controller for the shoot-out keeper: "idle", "move left" and "move right" on the integer "move"
  // (below -1, above 1, 0 to stand), "save" blended between its right (0) and left (1) dives by "direction",
  // and "save center"; both saves end into "idle". Also the reals "distance" and "height" and the boolean
  // "left". A keeper of another difficulty dives `diveSpeed` times as fast and carries his body
  // `diveWidth` times as far sideways; a pass of his "idle" lasts `idleSeconds` (0: the clip's length).
  static std::shared_ptr<engine::AnimatorController> penaltyKeeperController(float diveSpeed = 1.0f,
                                                                             float diveWidth = 1.0f,
                                                                             float idleSeconds = 0.0f);
  // The same states and parameters with a pass of "idle" lasting `window` seconds: the hidden twin whose
  // stance length times the keeper's dives.
  static std::shared_ptr<engine::AnimatorController> penaltyKeeperTimingController(float window);
};

}  // namespace art
