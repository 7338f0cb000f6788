#include "cricket/match/CricketPilot.h"

#include <cmath>

#include "cricket/match/Deliveries.h"
#include "cricket/match/GameManager1.h"
#include "cricket/match/TeamChooser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/RectTransform.h"
#include "shell/AdsManager.h"

namespace cricket {

namespace {

using StrikeType = Pitch::StrikeType;

// A normally distributed error of this spread (Box and Muller).
float gaussian(float spread) {
  engine::Random& random = engine::Random::global();
  const float u = std::max(random.value(), 1e-6f);
  const float v = random.value();
  return spread * std::sqrt(-2.0f * std::log(u)) * std::cos(6.2831853f * v);
}

// The pilot taps the middle of the screen, where the panels that wait for a tap lie.
engine::Vector2 screenCentre() {
  return {float(engine::Screen::width()) / 2, float(engine::Screen::height()) / 2};
}

bool shown(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeInHierarchy();
}

// The side a person swings at a delivery: the side its strokes are on, or, for a straight ball, the side
// the ball arrives on.
bool rightSideOf(const Pitch& pitch) {
  const StrikeType side =
      pitch.strikeTimes.empty() ? StrikeType::Either : pitch.strikeTimes.front().onInputType;
  if (side != StrikeType::Either) return side == StrikeType::Right;
  return engine::Random::global().value() < 0.5f;
}

}  // namespace

void CricketPilot::onFrame() {
  releaseHeld();
  engine::World& world = gameObject().world();
  const double now = world.time().realTimeSinceStartup();
  // An advert between balls is closed by the advert closer; a tap now would only be the advert's.
  if (shell::AdsManager::coversInput()) {
    lookUntil_ = -1.0;
    return;
  }
  if (chooser && (shown(chooser->teamChoice) || shown(chooser->modeChoice))) {
    choose(now);
    return;
  }
  GameManager1* match = director.get();
  if (match == nullptr) return;
  if (match->waitingForTap()) {
    answerTaps(now);
  } else if (match->ballInFlight()) {
    swingAtTheBall();
  } else {
    lookUntil_ = -1.0;
  }
}

void CricketPilot::onDestroy() {
  if (started_) runEnded = true;
}

void CricketPilot::releaseHeld() {
  engine::ScriptedInput script;
  if (fingerDown_) {
    script.touchUp(kFinger, screenCentre());
    fingerDown_ = false;
  }
  if (keyDown_ != engine::KeyCode::None) {
    script.releaseKey(keyDown_);
    keyDown_ = engine::KeyCode::None;
  }
}

bool CricketPilot::pressWhenReady(engine::Button* control, double now) {
  if (control == nullptr) return false;
  if (lookUntil_ < 0.0)
    lookUntil_ = now + engine::Random::global().range(float(kShortestLook), float(kLongestLook));
  if (now < lookUntil_ || !engine::KeyboardNavigator::canReach(*control)) return false;
  lookUntil_ = -1.0;
  return engine::KeyboardNavigator::press(*control);
}

void CricketPilot::choose(double now) {
  if (runEnded || goingHome_) {
    if (pressWhenReady(home.get(), now)) {
      runEnded = false;
      goingHome_ = true;
    }
    return;
  }
  if (shown(chooser->teamChoice)) {
    const auto& tiles = chooser->tiles ? chooser->tiles->panels() : std::vector<engine::Ref<TeamPanel>>{};
    if (!chooser->ready() || tiles.empty()) return;
    if (tileToPress_ < 0) tileToPress_ = engine::Random::global().range(0, int(tiles.size()));
    const engine::Ref<TeamPanel>& tile = tiles[std::size_t(tileToPress_)];
    const auto* tileRect = tile ? tile->getComponent<engine::RectTransform>() : nullptr;
    if (tileScroller && tileRect != nullptr) tileScroller->reveal(*tileRect);
    if (tile && pressWhenReady(tile->getComponent<engine::Button>(), now)) tileToPress_ = -1;
    return;
  }
  const bool playTournament = runsStarted % 2 == 0;
  if (pressWhenReady(playTournament ? tournament.get() : singleMatch.get(), now)) {
    ++runsStarted;
    started_ = true;
  }
}

void CricketPilot::answerTaps(double now) {
  if (lookUntil_ < 0.0)
    lookUntil_ = now + engine::Random::global().range(float(kShortestLook), float(kLongestLook));
  if (now < lookUntil_) return;
  engine::ScriptedInput script;
  script.touchDown(kFinger, screenCentre());
  fingerDown_ = true;
  // Should the tap go unheeded, the player taps again a little later.
  lookUntil_ = now + kTryAgainAfter;
}

void CricketPilot::swingAtTheBall() {
  const GameManager1& match = *director;
  const Pitch* pitch = match.currentPitch();
  if (pitch == nullptr) return;
  const double gameTime = gameObject().world().time().time();
  if (match.releaseTime() != plannedRelease_) {
    plannedRelease_ = match.releaseTime();
    swingRight_ = rightSideOf(*pitch);
    if (engine::Random::global().value() < wrongSideChance) swingRight_ = !swingRight_;
    pressAt_ = plannedRelease_ + ArrivalTime(*pitch) - swingLead + gaussian(timingError);
  }
  // The key goes down at the next frame's input poll.
  const double nextFrame = gameObject().world().time().deltaTime();
  if (pressAt_ < 0.0 || gameTime + nextFrame < pressAt_) return;
  keyDown_ = swingRight_ ? engine::KeyCode::RightArrow : engine::KeyCode::LeftArrow;
  engine::ScriptedInput().pressKey(keyDown_);
  pressAt_ = -1.0;
}

}  // namespace cricket
