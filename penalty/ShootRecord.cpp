/*
 * Keeps two parallel lists, poses and speeds, that each grow by one entry per late frame while
 * `shouldCapture` is set, so one index serves both. A shot empties them and opens the capture; a
 * new turn stops capture and replay but leaves the lists filled. While `shouldReplay` is set,
 * onFrame puts one entry per frame back on the ball.
 */
#include "penalty/ShootRecord.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "penalty/Shoot.h"

namespace penalty {

namespace {

engine::Rigidbody* ball() {
  const Shoot* shoot = Shoot::share.get();
  return shoot ? shoot->_ball.get() : nullptr;
}

}  // namespace

void ShootRecord::onCreate() {
  share = this;
}

void ShootRecord::onStart() {
  shootToken_ = Shoot::EventShoot.subscribe(*this, [this] { OnShoot(); });
  turnToken_ = Shoot::EventDidPrepareNewTurn.subscribe(*this, [this] { OnPreparedNextTurn(); });
}

void ShootRecord::onDestroy() {
  Shoot::EventShoot.unsubscribe(shootToken_);
  Shoot::EventDidPrepareNewTurn.unsubscribe(turnToken_);
  if (share.get() == this) share.reset();
}

void ShootRecord::OnPreparedNextTurn() {
  shouldCapture = false;
  shouldReplay = false;
  _index = 0;
  // The limit follows from Shoot's own: 20 there gives -10 here, so capture ends once z has risen
  // to -10.
  if (const Shoot* shoot = Shoot::share.get()) ballNearLimit = -0.5f * shoot->_ballControlLimit;
}

void ShootRecord::OnShoot() {
  if (engine::Rigidbody* body = ball()) posBallReplay = body->transform().position();
  ballRecordPosRot.clear();
  ballRecordSpeed.clear();
  shouldCapture = true;
}

void ShootRecord::onLateFrame() {
  if (!shouldCapture) return;
  engine::Rigidbody* body = ball();
  if (!body) return;
  const engine::Transform& at = body->transform();
  // Added before the limit is tested, so the frame that crosses it is recorded too.
  ballRecordPosRot.push_back({at.position(), at.eulerAngles()});
  ballRecordSpeed.push_back({body->velocity(), body->angularVelocity()});
  // Half as far from the goal line as where steering ends: the rest of the flight is physics alone.
  if (at.position().z >= ballNearLimit && !fullRecord) shouldCapture = false;
}

void ShootRecord::onFrame() {
  if (!shouldReplay) return;
  engine::Rigidbody* body = ball();
  // An empty list or a missing ball ends the replay at once, with the index back at 0 for the next
  // one.
  if (!body || _index >= static_cast<int>(ballRecordPosRot.size())) {
    shouldReplay = false;
    _index = 0;
    return;
  }
  const auto i = static_cast<std::size_t>(_index);
  // In the pose list `speed` holds a position and `angularSpeed` holds Euler angles.
  const engine::Vector3 position = ballRecordPosRot[i].speed;
  const engine::Quaternion rotation = engine::Quaternion::euler(ballRecordPosRot[i].angularSpeed);
  body->transform().setPositionAndRotation(position, rotation);
  body->setPosition(position);
  body->setRotation(rotation);
  // The recorded speed carries the ball between frames; after the last one it flies on with it.
  body->setVelocity(ballRecordSpeed[i].speed);
  body->setAngularVelocity(ballRecordSpeed[i].angularSpeed);
  ++_index;
  if (_index < static_cast<int>(ballRecordPosRot.size())) return;
  shouldReplay = false;
  _index = 0;
}

}  // namespace penalty
