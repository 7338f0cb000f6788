#pragma once

#include <vector>

#include "cricket/match/Hit.h"
#include "cricket/match/Pitch.h"
#include "engine/core/Vector3.h"

namespace cricket {

// The ground the deliveries and strokes are authored for: the batter's crease at the origin, the
// bowler's end along +x, up is +y, the off side (a right swing) along +z.
namespace ground {
// Where the bowler lets go: above the head of the figures as the scene draws them, larger than life.
inline constexpr engine::Vector3 kRelease{18.0f, 2.9f, 0.0f};
// The bat's point, where every stroke leaves from.
inline constexpr engine::Vector3 kBatPoint{0.3f, 0.8f, 0.2f};
// The stumps stand just behind the batter's feet.
inline constexpr float kStumpsX = -1.5f;
// Distance from the bat to the rope: a six lands beyond it, a four runs to it along the ground.
inline constexpr float kBoundary = 62.0f;
// The infield ring, where the fielders who stop twos and take catches stand.
inline constexpr float kInfield = 28.0f;
}  // namespace ground

// The bowler's deliveries: pace, spin, a yorker, a bouncer, wide of off, into the pads, and those
// that hit the stumps when missed. Their windows count contact time after release.
std::vector<Pitch> StandardPitches();
// One flight per hit type, indexed by its value.
std::vector<Hit> StandardHits();
// Seconds after release at which a delivery reaches the bat.
float ArrivalTime(const Pitch& pitch);

}  // namespace cricket
