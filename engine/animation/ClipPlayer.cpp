/*
 * Advances a set of named clips and turns their times and weights into one blended pose and a list
 * of passed events. Playing, fading and stopping only change the state held per clip; bones are
 * written solely in advance, which moves each playing clip, feeds the mixer between its begin and
 * apply calls, halts what has ended and then raises the events. Fired events are gathered as
 * copies, so a handler that changes the clips cannot disturb the list being raised.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/internal/ClipEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr float kFadeTolerance = 1e-5f;

}  // namespace

ClipState& ClipPlayer::addClip(std::shared_ptr<const AnimationClip> clip) {
  ClipState state(clip, mixer_.slotsOf(*clip));
  for (ClipState& existing : clips_) {
    // Assigning into the element keeps its address, so references handed out earlier now refer to
    // the new clip, which is stopped at time 0 with speed 1 and without events added to the old
    // state.
    if (existing.name() == clip->name()) return existing = std::move(state);
  }
  return clips_.emplace_back(std::move(state));
}

ClipState& ClipPlayer::addClip(std::string name, float length, WrapMode wrapMode) {
  return addClip(std::make_shared<const AnimationClip>(std::move(name), length, wrapMode));
}

ClipState* ClipPlayer::clip(std::string_view name) {
  for (ClipState& s : clips_) {
    if (s.name() == name) return &s;
  }
  return nullptr;
}

const ClipState* ClipPlayer::clip(std::string_view name) const {
  for (const ClipState& s : clips_) {
    if (s.name() == name) return &s;
  }
  return nullptr;
}

ClipState* ClipPlayer::lookUp(std::string_view name) {
  ClipState* found = clip(name);
  if (!found && reportedMissing_.insert(std::string(name)).second) {
    log::warning("Clip player on '" + gameObject().name() + "' has no clip '" + std::string(name) + "'");
  }
  return found;
}

bool ClipPlayer::play(std::string_view name) {
  ClipState* target = lookUp(name);
  if (!target) return false;
  for (ClipState& s : clips_) {
    if (&s != target && s.playing_) s.halt();
  }
  // A Hold clip resting on its last pose still counts as playing, so playing it again does not
  // restart it.
  if (!target->playing_) target->start();
  target->weight_ = 1.0f;
  target->targetWeight_ = 1.0f;
  target->fadeRate_ = 0.0f;
  return true;
}

bool ClipPlayer::crossFade(std::string_view name, float fadeSeconds) {
  if (fadeSeconds <= 0.0f) return play(name);
  ClipState* target = lookUp(name);
  if (!target) return false;
  // The rate is for a full change of weight: a 0.25 s fade gives 4 per second, so a clip at weight
  // 0.5 gets to its target in 0.125 s.
  const float rate = 1.0f / fadeSeconds;
  for (ClipState& s : clips_) {
    if (&s == target || !s.playing_) continue;
    s.targetWeight_ = 0.0f;
    s.fadeRate_ = rate;
  }
  // A clip that is still fading out keeps its time and weight and turns round from there, which
  // avoids a jump in the pose.
  if (!target->playing_) {
    target->start();
    target->weight_ = 0.0f;
  }
  target->targetWeight_ = 1.0f;
  target->fadeRate_ = rate;
  return true;
}

void ClipPlayer::stop(std::string_view name) {
  if (ClipState* s = lookUp(name)) s->halt();
}

void ClipPlayer::stop() {
  for (ClipState& s : clips_) s.halt();
}

bool ClipPlayer::isPlaying(std::string_view name) const {
  const ClipState* s = clip(name);
  return s && s->playing_;
}

bool ClipPlayer::isPlaying() const {
  return std::any_of(clips_.begin(), clips_.end(), [](const ClipState& s) { return s.playing_; });
}

bool ClipPlayer::addEvent(std::string_view clipName, ClipEvent event) {
  ClipState* s = lookUp(clipName);
  if (!s) return false;
  s->addEvent(std::move(event));
  return true;
}

void ClipPlayer::advance(float deltaSeconds) {
  std::vector<ClipEvent> fired;
  std::vector<ClipState*> ended;
  mixer_.begin();
  for (ClipState& s : clips_) {
    if (!s.playing_) continue;
    const double length = s.length();
    const bool looping = s.wrapMode_ == WrapMode::Loop;
    s.time_ += static_cast<double>(deltaSeconds) * s.speed_;
    bool atEnd = false;
    if (!looping && s.time_ >= length - kClipTimeTolerance) {
      s.time_ = length;
      atEnd = true;
    }
    // Looking slightly ahead lets an event fire when summed frame times fall just short of it. The
    // mark stores the same advanced value, so the next frame does not fire that event twice.
    const double reached = s.time_ + kClipTimeTolerance;
    collectClipEvents(s.events_, s.eventsDoneUpTo_, reached, length, looping, fired);
    s.eventsDoneUpTo_ = std::max(s.eventsDoneUpTo_, reached);

    if (s.fadeRate_ > 0.0f) {
      const float step = s.fadeRate_ * deltaSeconds;
      s.weight_ = s.targetWeight_ > s.weight_ ? std::min(s.targetWeight_, s.weight_ + step)
                                              : std::max(s.targetWeight_, s.weight_ - step);
      // Weights summed from float frame times land a hair short of their target; that is the target.
      if (std::fabs(s.weight_ - s.targetWeight_) < kFadeTolerance) {
        // The exact value matters, because the end test below compares the weight with 0.0f.
        s.weight_ = s.targetWeight_;
        s.fadeRate_ = 0.0f;
      }
    }
    // Only the pose time wraps: at 2.5 s into a 1 s loop the pose is taken at 0.5 s, while time_
    // keeps counting so that passes stay distinct for events.
    const double poseTime = looping ? std::fmod(s.time_, length) : s.time_;
    mixer_.add(*s.clip_, s.slots_, static_cast<float>(poseTime), s.weight_);
    if ((atEnd && s.wrapMode_ == WrapMode::Once) || (s.weight_ == 0.0f && s.targetWeight_ == 0.0f)) {
      ended.push_back(&s);
    }
  }
  mixer_.apply(transform());
  // Halting comes before the events are raised; afterwards it would undo a handler that starts an
  // ended clip again.
  for (ClipState* s : ended) s->halt();

  // Events go last: a handler may play, stop or add clips, and it sees this frame's pose.
  raiseClipEvents(fired, gameObject());
}

}  // namespace engine
