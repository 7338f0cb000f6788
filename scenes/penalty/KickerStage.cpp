/*
 * Answers the ball's new-turn event by placing a kicker. stage() works out one spot from the
 * ball's position and its parent's rotation, switches both kickers off, then places, switches on
 * and rests only the one whose turn it is. The subscription lasts from onCreate() to onDestroy().
 */
#include "scenes/penalty/KickerStage.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "penalty/Panelty_kick.h"
#include "penalty/Shoot.h"
#include "penalty/SimpleMatchLogic.h"

namespace scenes::shootout {

namespace {

using engine::Vector3;

// A right-footed kicker stands behind the ball and a little to its left.
constexpr float kBehind = 0.8f;
constexpr float kToTheLeft = 0.75f;

}  // namespace

void KickerStage::onCreate() {
  // Subscribed before any start: the ball sets up the first turn from its own.
  turnToken_ = penalty::Shoot::EventDidPrepareNewTurn.subscribe(*this, [this] { stage(); });
}

void KickerStage::onDestroy() {
  penalty::Shoot::EventDidPrepareNewTurn.unsubscribe(turnToken_);
}

void KickerStage::stage() {
  const penalty::Shoot* shoot = penalty::Shoot::share.get();
  if (!shoot || !shoot->_ballParent) return;
  const bool playerKicks = playerTakesEveryKick || penalty::SimpleMatchLogic::_count % 2 == 0;
  const engine::Quaternion facing = shoot->_ballParent->rotation();
  const Vector3 ball = shoot->_cachedTrans->position();
  // The height is set to 0, whatever the ball's own. With an unturned facing and the ball at x 0,
  // z -11, he stands at x -0.75, z -11.8.
  const Vector3 spot = Vector3(ball.x, 0.0f, ball.z) - (facing * Vector3::forward()) * kBehind -
                       (facing * Vector3::right()) * kToTheLeft;
  for (engine::GameObject* kicker : {playerKicker.get(), computerKicker.get()}) {
    if (!kicker) continue;
    const bool on = (kicker == playerKicker.get()) == playerKicks;
    // Switched off even if he kicks again, so that setActive(true) below is a change from off to
    // on.
    kicker->setActive(false);
    if (!on) continue;
    kicker->transform().setPositionAndRotation(spot, facing);
    kicker->setActive(true);
    if (auto* clips = kicker->getComponent<engine::ClipPlayer>())
      clips->play(penalty::Panelty_kick::kRestClip);
  }
}

}  // namespace scenes::shootout
