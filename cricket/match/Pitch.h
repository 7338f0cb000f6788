#pragma once

#include <cstdint>
#include <vector>

#include "cricket/match/BallForce.h"
#include "cricket/match/HitType.h"
#include "lib/extensions/FloatRange.h"

namespace cricket {

// One delivery the bowler can bowl, with the strike windows that turn a swing into a stroke.
struct Pitch : BallForce {
  enum class StrikeType : std::int32_t { Either = 0, Left = 1, Right = 2 };

  // Swings of this direction whose contact falls in `time` (seconds after release, both ends
  // included) play `hitType`.
  struct StrikeTime {
    lib::FloatRange time;
    StrikeType onInputType = StrikeType::Either;
    HitType hitType = HitType::NONE;
  };

  // In priority order: the first window that matches decides.
  std::vector<StrikeTime> strikeTimes;
  // A ball not struck hits the stumps this long after release.
  bool hitsWicket = false;
  float hitsWicketAtTime = 1.0f;

  // Launches the ball and stamps the release time.
  void Execute(Ball1& ball) override;
  // The stroke of a contact made now with a swing of this direction; NONE when no window matches.
  HitType AttemptHit(StrikeType strike) const;

 private:
  double pitchStartTime_ = 0.0;
};

}  // namespace cricket
