/*
 * Keeps one clip's time, event mark and event order consistent while its player drives it.
 * Starting and seeking both place the mark just before the new time, and added events are kept
 * sorted because collection walks them in stored order.
 */
#include "engine/animation/ClipState.h"

#include <algorithm>
#include <cassert>

#include "engine/animation/internal/ClipEvents.h"
#include "engine/core/Log.h"

namespace engine {

ClipState::ClipState(std::shared_ptr<const AnimationClip> clip, std::vector<int> slots)
    : clip_(std::move(clip)),
      slots_(std::move(slots)),
      events_(clip_->events()),
      wrapMode_(clip_->wrapMode()) {}

void ClipState::setSpeed(float speed) {
  assert(speed >= 0.0f && "clip speeds are never negative");
  speed_ = std::max(0.0f, speed);
}

void ClipState::setTime(float seconds) {
  time_ = std::max(0.0f, seconds);
  if (wrapMode_ != WrapMode::Loop) time_ = std::min(time_, static_cast<double>(clip_->length()));
  // Collection excludes the mark itself, so it goes behind the new time: after seeking to 0.5 it
  // is 0.49998, and an event at 0.5 still fires.
  eventsDoneUpTo_ = time_ - 2.0 * kClipTimeTolerance;
}

void ClipState::addEvent(ClipEvent event) {
  if (event.time < 0.0f || event.time > clip_->length()) {
    log::warning("Animation clip '" + name() + "': an event at " + std::to_string(event.time) +
                 " s lies outside its length and will not fire");
  }
  // Inserting after equal times makes simultaneous events fire in the order they were added.
  const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                   [](float t, const ClipEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

void ClipState::start() {
  playing_ = true;
  time_ = 0.0;
  // A mark below zero lets an event at time 0 fire.
  eventsDoneUpTo_ = -1.0;
}

void ClipState::halt() {
  playing_ = false;
  time_ = 0.0;
  weight_ = 0.0f;
  targetWeight_ = 0.0f;
  fadeRate_ = 0.0f;
}

}  // namespace engine
