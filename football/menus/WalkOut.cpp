/*
 * Waits out a delay, then moves the object forward over a set distance, fading from the rest clip
 * to the walk clip and back.
 */
#include "football/menus/WalkOut.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "football/players/Motion.h"

namespace football {

void WalkOut::onStart() {
  if (auto* clips = getComponent<engine::ClipPlayer>()) clips->play(kRestClip);
}

void WalkOut::onFrame() {
  if (arrived()) return;
  const float dt = frameTime();
  waited_ += dt;
  if (waited_ < delay) return;
  auto* clips = getComponent<engine::ClipPlayer>();
  if (!walking_) {
    walking_ = true;
    if (clips) clips->crossFade(kWalkClip);
  }
  // The last step is cut to what remains: with 0.05 left and a step of 0.1, it moves 0.05.
  const float step = std::min(speed * dt, distance - walked_);
  walked_ += step;
  transform().setPosition(transform().position() + transform().forward() * step);
  if (arrived() && clips) clips->crossFade(kRestClip);
}

}  // namespace football
