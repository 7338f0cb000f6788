/*
 * Sets up two audio sources on creation: one on this object for one-shot effects, one on a child
 * for the looping crowd, which starts only in onStart. The bat's loudness follows the stroke's
 * outcome, and every effect goes through play().
 */
#include "cricket/match/MatchSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"

namespace cricket {

namespace {

constexpr float kCrowdVolume = 0.45f;
constexpr float kStumpsVolume = 0.9f;
constexpr float kCheerVolume = 0.8f;

std::shared_ptr<engine::AudioClip> clip(const char* name) {
  return engine::Resources::global().get<engine::AudioClip>(name);
}

}  // namespace

float MatchSounds::batVolume(HitType type) {
  switch (OutcomeOf(type)) {
    case StrokeOutcome::Six:
      return 1.0f;
    case StrokeOutcome::Four:
      return 0.85f;
    case StrokeOutcome::Three:
      return 0.7f;
    case StrokeOutcome::Two:
      return 0.55f;
    case StrokeOutcome::Out:
      return 0.45f;
    // NONE leaves the switch and gets 0, which play() treats as silence.
    case StrokeOutcome::Nothing:
      break;
  }
  return 0.0f;
}

void MatchSounds::onCreate() {
  // The crowd has its own source: a one-shot's volume is scaled by its source's.
  gameObject().addComponent<engine::AudioSource>().setPlayOnAwake(false);
  // Sharing one source at the crowd's 0.45 would bring a four's crack down from 0.85 to about
  // 0.38.
  engine::GameObject& crowdObject = gameObject().world().createObject("Crowd");
  crowdObject.transform().setParent(&transform());
  auto& crowd = crowdObject.addComponent<engine::AudioSource>();
  crowd.setClip(clip(kCrowd));
  crowd.setLoop(true);
  crowd.setVolume(kCrowdVolume);
  crowd.setPlayOnAwake(false);
  crowd_ = &crowd;
}

void MatchSounds::onStart() {
  if (crowd_) crowd_->play();
}

void MatchSounds::play(const char* name, float volume) {
  // With no source on this object, or a volume of zero, the sound is simply skipped.
  if (auto* source = getComponent<engine::AudioSource>(); source != nullptr && volume > 0.0f)
    source->playOneShot(clip(name), volume);
}

void MatchSounds::batOnBall(HitType type) {
  play(kBat, batVolume(type));
}

void MatchSounds::stumpsBroken() {
  play(kStumps, kStumpsVolume);
}

void MatchSounds::boundary() {
  play(kCheer, kCheerVolume);
}

}  // namespace cricket
