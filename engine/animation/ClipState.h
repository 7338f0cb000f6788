#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

// One clip as a clip player holds it: its own speed, time, weight, wrap mode and events (the clip's,
// plus any added to this player).
class ClipState {
 public:
  // Made by the clip player: `slots` are the player's bones for the clip's tracks, in track order.
  ClipState(std::shared_ptr<const AnimationClip> clip, std::vector<int> slots);

  const std::string& name() const { return clip_->name(); }
  const AnimationClip& clip() const { return *clip_; }
  float length() const { return clip_->length(); }
  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode mode) { wrapMode_ = mode; }

  // Clip seconds per second of game time; 0 holds the pose. Never negative.
  float speed() const { return speed_; }
  void setSpeed(float speed);
  // Seconds into the clip; a looping clip counts on past its length, one pass after another.
  float time() const { return static_cast<float>(time_); }
  // Moves to `seconds`; events from there on fire as the clip plays past them.
  void setTime(float seconds);
  // Time in lengths: 0.5 is half-way through the first pass.
  float normalizedTime() const { return static_cast<float>(time_ / clip_->length()); }
  void setNormalizedTime(float lengths) { setTime(lengths * clip_->length()); }
  // How much this clip counts in the blended pose, 0 to 1.
  float weight() const { return weight_; }
  bool isPlaying() const { return playing_; }

  const std::vector<ClipEvent>& events() const { return events_; }
  // Adds an event for this player only, keeping time order.
  void addEvent(ClipEvent event);

 private:
  friend class ClipPlayer;

  void start();
  void halt();

  std::shared_ptr<const AnimationClip> clip_;
  std::vector<int> slots_;
  std::vector<ClipEvent> events_;
  WrapMode wrapMode_;
  double time_ = 0.0;
  // Events at or before this time have fired in the current pass.
  double eventsDoneUpTo_ = -1.0;
  float speed_ = 1.0f;
  float weight_ = 0.0f;
  float targetWeight_ = 0.0f;
  // Weight per second toward the target; 0 while not fading.
  float fadeRate_ = 0.0f;
  bool playing_ = false;
};

}  // namespace engine
