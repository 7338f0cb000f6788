#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/BoneTrack.h"
#include "engine/animation/ClipEvent.h"
#include "engine/animation/WrapMode.h"

namespace engine {

// An authored motion: a length, a wrap mode, keyed bone poses by bone name, and events at set times.
// Shared, read-only data once built; players keep their own time and extra events.
class AnimationClip {
 public:
  // The shortest length a clip may have; a shorter one is bad data and is raised to it.
  static constexpr float kShortestLength = 1.0f / 1000.0f;

  // A clip of `length` seconds; a shorter one than kShortestLength is logged and raised to it.
  AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode mode) { wrapMode_ = mode; }

  // The events in time order.
  const std::vector<ClipEvent>& events() const { return events_; }
  // Adds an event, keeping time order (after others at the same time). One past the length never fires
  // and is logged.
  void addEvent(ClipEvent event);

  const std::vector<BoneTrack>& tracks() const { return tracks_; }
  // The track of `bone`, made empty on first use.
  BoneTrack& track(std::string_view bone);
  // The track of `bone`, or null.
  const BoneTrack* findTrack(std::string_view bone) const;

 private:
  std::string name_;
  float length_;
  WrapMode wrapMode_;
  std::vector<ClipEvent> events_;
  std::vector<BoneTrack> tracks_;
};

}  // namespace engine
