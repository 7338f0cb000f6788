/*
 * Keeps practice's tally from two events: a shot counts a kick and starts watching the ball, and
 * the decision stops the watch and counts the goal. In between, each fixed step compares the ball
 * with its last position to see whether it passed through the target.
 */
#include "scenes/penalty/PracticeScore.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "penalty/GoalDetermine.h"
#include "penalty/Shoot.h"

namespace scenes::shootout {

namespace {

engine::Vector3 ballPosition() {
  const penalty::Shoot* shoot = penalty::Shoot::share.get();
  return shoot && shoot->_cachedTrans ? shoot->_cachedTrans->position() : engine::Vector3::zero();
}

}  // namespace

void PracticeScore::onCreate() {
  shootToken_ = penalty::Shoot::EventShoot.subscribe(*this, [this] {
    kicks_ += 1;
    watching_ = true;
    throughTarget_ = false;
    // The first step must measure from this kick's start, not from where the last watch ended.
    lastBall_ = ballPosition();
    show();
  });
  finishToken_ =
      penalty::GoalDetermine::EventFinishShoot.subscribe(*this, [this](bool isGoal, penalty::Area) {
        watching_ = false;
        if (isGoal) {
          goals_ += 1;
          // A hit counts only if the kick was also a goal.
          targetHits_ += throughTarget_ ? 1 : 0;
        }
        show();
      });
}

void PracticeScore::onStart() {
  show();
}

void PracticeScore::onDestroy() {
  penalty::Shoot::EventShoot.unsubscribe(shootToken_);
  penalty::GoalDetermine::EventFinishShoot.unsubscribe(finishToken_);
}

void PracticeScore::onFixedStep() {
  followBall();
}

void PracticeScore::followBall() {
  const engine::Transform* aim = target.get();
  if (!watching_ || !aim) return;
  const engine::Vector3 ball = ballPosition();
  const engine::Vector3 centre = aim->position();
  // Tested between steps, as a fast ball can skip the plane. From z -0.30 to 0.20 with the target
  // at -0.05, share is 0.25 / 0.50 = 0.5. The test also keeps the divisor above zero.
  if (lastBall_.z < centre.z && ball.z >= centre.z) {
    // Where the ball's path crossed the target's plane between the two steps.
    const float share = (centre.z - lastBall_.z) / (ball.z - lastBall_.z);
    const engine::Vector3 crossing = engine::Vector3::lerp(lastBall_, ball, share);
    throughTarget_ = engine::Vector3::distance(crossing, centre) <= targetRadius;
  }
  lastBall_ = ball;
}

void PracticeScore::show() {
  if (engine::Text* words = label.get())
    words->setText(fmt::format("KICKS {}    GOALS {}    TARGET {}", kicks_, goals_, targetHits_));
}

}  // namespace scenes::shootout
