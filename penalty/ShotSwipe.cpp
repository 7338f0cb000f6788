/*
 * Turns a wanted launch into timed touch samples and feeds them to the input, one frame per call
 * of `play`. `toward` gives the speeds, `stroke` divides them by Shoot's swipe factors to get
 * pixels, and `drag` and `lift` append to the same queue. Frame numbers count from the press at 0,
 * and `at_` is the end of the plan, which may be ahead of what has been played.
 */
#include "penalty/ShotSwipe.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "penalty/Shoot.h"

namespace penalty {

namespace {

using engine::Vector2;
using engine::Vector3;

// A first stroke just long enough to shoot, then the lift and aim over a few frames.
constexpr float kOpeningStroke = 14.0f;
constexpr int kAimFrames = 4;

}  // namespace

ShotSwipe::Launch ShotSwipe::toward(const Shoot& shoot, Vector3 aim, float bend, float bendAfter) {
  const Vector3 spot = shoot._cachedTrans->position();
  const float gravity = -engine::PhysicsWorld::current().gravity().y;
  const float ahead = Vector3::dot(aim - spot, shoot._ballParent->forward());
  const float aside = Vector3::dot(aim - spot, shoot._ballParent->right());
  const float flight = ahead / shoot._zVelocity;
  // The push moves the ball `bend` times the time left after it, which the sideways speed must
  // leave out. For 2 units aside, a flight of 1 second and a push of 1 at 0.5 seconds: (2 - 0.5) /
  // 1 = 1.5. The lift adds back the fall, half gravity times flight squared.
  return {(aside - bend * (flight - bendAfter)) / flight,
          (aim.y - spot.y + 0.5f * gravity * flight * flight) / flight};
}

float ShotSwipe::pixelsAcross(const Shoot& shoot, float speed) {
  return speed / (shoot.factorLeftRight * shoot.factorLeftRightMultiply);
}

void ShotSwipe::stroke(const Shoot& shoot, Vector2 pressAt, Launch launch) {
  samples_.clear();
  frame_ = 0;
  lastFrame_ = 0;
  at_ = pressAt;
  samples_.push_back({0, at_, false});
  drag({0.0f, kOpeningStroke});
  const float dx = pixelsAcross(shoot, launch.sideways);
  const float dy = launch.lift > 0.0f ? launch.lift / shoot.factorUp : launch.lift / shoot.factorDown;
  // The opening stroke takes frame 1 and these drags frames 2 to 5, each a quarter of the way.
  for (int i = 0; i < kAimFrames; ++i) drag({dx / kAimFrames, dy / kAimFrames});
}

void ShotSwipe::drag(Vector2 pixels, int afterFrames) {
  at_ = at_ + pixels;
  lastFrame_ = nextFrame(afterFrames);
  samples_.push_back({lastFrame_, at_, false});
}

void ShotSwipe::lift(int afterFrames) {
  lastFrame_ = nextFrame(afterFrames);
  samples_.push_back({lastFrame_, at_, true});
}

bool ShotSwipe::play(std::int64_t finger) {
  engine::ScriptedInput script;
  while (!samples_.empty() && samples_.front().frame <= frame_) {
    const Sample s = samples_.front();
    samples_.erase(samples_.begin());
    if (s.frame == 0) {
      script.touchDown(finger, s.at);
      down_ = true;
    } else if (s.up) {
      script.touchUp(finger, s.at);
      down_ = false;
    } else {
      script.touchMove(finger, s.at);
    }
  }
  ++frame_;
  return !samples_.empty();
}

void ShotSwipe::release(std::int64_t finger) {
  samples_.clear();
  if (down_) engine::ScriptedInput().touchUp(finger, at_);
  down_ = false;
}

// With the last sample at 5 and ten frames played, a drag 1 frame later gets max(5, 9) + 1 = 10,
// the next to play.
int ShotSwipe::nextFrame(int afterFrames) const {
  // A move planned once the rest has played counts from the frame about to be played.
  return std::max(lastFrame_, frame_ - 1) + afterFrames;
}

}  // namespace penalty
