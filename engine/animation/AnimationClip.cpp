/*
 * Builds clip data: the constructor enforces a usable length, events are kept sorted as they
 * arrive, and tracks are found by a linear search on the bone name.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), length_(length), wrapMode_(wrapMode) {
  // The negated test also catches NaN, which a plain less-than would let through.
  if (!(length_ >= kShortestLength)) {
    log::error("Animation clip '" + name_ + "' has length " + std::to_string(length) + "; using " +
               std::to_string(kShortestLength));
    length_ = kShortestLength;
  }
}

void AnimationClip::addEvent(ClipEvent event) {
  if (event.time < 0.0f || event.time > length_) {
    log::warning("Animation clip '" + name_ + "': an event at " + std::to_string(event.time) +
                 " s lies outside its length and will not fire");
  }
  // The upper bound places the event after those with an equal time, so they keep the order they
  // were added in.
  const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                   [](float t, const ClipEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

BoneTrack& AnimationClip::track(std::string_view bone) {
  for (BoneTrack& t : tracks_) {
    if (t.bone == bone) return t;
  }
  // Adding a track may move the others, so a reference from an earlier call must not be kept
  // across this.
  tracks_.push_back(BoneTrack{std::string(bone), {}, {}});
  return tracks_.back();
}

const BoneTrack* AnimationClip::findTrack(std::string_view bone) const {
  for (const BoneTrack& t : tracks_) {
    if (t.bone == bone) return &t;
  }
  return nullptr;
}

}  // namespace engine
