#pragma once

#include "cricket/match/HitType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace cricket {

// The sounds of a chase, all generated clips played through an audio source on this object, so the
// scene's effects switch holds them like every other effect: the crowd's murmur looping from the start,
// the bat's crack (louder the bigger the stroke), the stumps breaking and the crowd's cheer for a four
// or a six.
class MatchSounds final : public engine::Behaviour {
 public:
  static constexpr const char* kCrowd = "Sound/cricket_crowd";
  static constexpr const char* kBat = "Sound/bat_hit";
  static constexpr const char* kStumps = "Sound/stumps_break";
  static constexpr const char* kCheer = "Sound/boundary_cheer";
  // The ball into the keeper's or a fielder's hands.
  static constexpr const char* kGloves = "Sound/keeper_gloves";

  // How loud the bat sounds for this stroke, 0..1: a six cracks loudest, an edge barely.
  static float batVolume(HitType type);

  void batOnBall(HitType type);
  void stumpsBroken();
  void boundary();

  void onCreate() override;
  void onStart() override;

 private:
  void play(const char* clip, float volume);

  engine::Ref<engine::AudioSource> crowd_;
};

}  // namespace cricket
