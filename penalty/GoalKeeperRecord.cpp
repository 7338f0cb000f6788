/*
 * Captures, per late frame of a shot, the keeper's position, both arms' bones and the frame time,
 * while the animator records its own states. A shot clears the old take and starts recording;
 * preparing the next turn ends it but keeps the lists, so Replay can use them until the next shot.
 * Playback steps one shared index through the lists and sets position and arms on top of the
 * animator's playback, while the keeper's own behaviours are held off until StopReplay releases
 * them.
 */
#include "penalty/GoalKeeperRecord.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "penalty/GoalKeeper.h"
#include "penalty/GoalKeeperHorizontalFly.h"
#include "penalty/GoalKeeperRootMotion.h"
#include "penalty/Shoot.h"

namespace penalty {

void GoalKeeperRecord::onCreate() {
  share = this;
}

void GoalKeeperRecord::onStart() {
  shootToken_ = Shoot::EventShoot.subscribe(*this, [this] { OnShoot(); });
  turnToken_ = Shoot::EventDidPrepareNewTurn.subscribe(*this, [this] { OnPreparedNextTurn(); });
}

void GoalKeeperRecord::onDestroy() {
  Shoot::EventShoot.unsubscribe(shootToken_);
  Shoot::EventDidPrepareNewTurn.unsubscribe(turnToken_);
  if (share.get() == this) share.reset();
}

void GoalKeeperRecord::OnShoot() {
  shouldCapture = true;
  positionGK.clear();
  boneLeftRecord.clear();
  boneRightRecord.clear();
  _deltaTimeRecord.clear();
  if (engine::Animator* animator = _animatorGK.get()) {
    animator->startRecording(kRecordedFrames);
    engine::log::info(
        fmt::format("Start Record time : {}", engine::text::defaultForm(animator->recorderStartTime())));
  }
}

void GoalKeeperRecord::OnPreparedNextTurn() {
  shouldCapture = false;
  if (engine::Animator* animator = _animatorGK.get()) {
    animator->stopRecording();
    engine::log::info(
        fmt::format("End Record time : {}", engine::text::defaultForm(animator->recorderStopTime())));
  }
  StopReplay();
}

GoalKeeperRecord::BoneData GoalKeeperRecord::poseOf(const ArmSystem& arm) {
  BoneData data;
  const engine::Ref<engine::Transform>* bones[] = {&arm.bone1, &arm.bone2, &arm.bone3};
  for (std::size_t i = 0; i < data.bones.size(); ++i) {
    // An empty bone keeps its default entry, so the indices still match on playback.
    if (const engine::Transform* bone = bones[i]->get())
      data.bones[i] = {bone->localPosition(), bone->localRotation()};
  }
  return data;
}

void GoalKeeperRecord::apply(const ArmSystem& arm, const BoneData& data) {
  const engine::Ref<engine::Transform>* bones[] = {&arm.bone1, &arm.bone2, &arm.bone3};
  for (std::size_t i = 0; i < data.bones.size(); ++i) {
    // Only rotations go back; each bone keeps the local position it has.
    if (engine::Transform* bone = bones[i]->get()) bone->setLocalRotation(data.bones[i].rot);
  }
}

void GoalKeeperRecord::onLateFrame() {
  if (shouldCapture) capture();
  if (shouldReplay) playBack();
}

void GoalKeeperRecord::capture() {
  if (const engine::Transform* keeper = _transGK.get()) positionGK.push_back(keeper->position());
  boneLeftRecord.push_back(poseOf(armLeft));
  boneRightRecord.push_back(poseOf(armRight));
  _deltaTimeRecord.push_back(gameObject().world().time().deltaTime());
}

void GoalKeeperRecord::Replay() {
  // Held off first, so the keeper's own movement does not compete with the replayed positions.
  letTheKeeperMove(false);
  if (engine::Animator* animator = _animatorGK.get()) animator->startPlayback();
  shouldReplay = true;
  _timer = 0.0f;
  _index = 0;
}

void GoalKeeperRecord::playBack() {
  engine::Animator* animator = _animatorGK.get();
  if (!animator) return;
  // The animator is set to the time before this frame's step is added: recorded steps of 0.02 and
  // 0.03 give playback times 0, 0.02 and 0.05. One recorded frame is used per late frame, whatever
  // the present frame time.
  animator->setPlaybackTime(_timer);
  const auto i = static_cast<std::size_t>(_index);
  // Each list has its own bound, as positionGK stays empty when _transGK is not set.
  if (i < positionGK.size()) {
    if (engine::Transform* keeper = _transGK.get()) keeper->setPosition(positionGK[i]);
  }
  if (i < boneLeftRecord.size()) apply(armLeft, boneLeftRecord[i]);
  if (i < boneRightRecord.size()) apply(armRight, boneRightRecord[i]);
  if (i < _deltaTimeRecord.size()) _timer += _deltaTimeRecord[i];
  ++_index;
  // A take with nothing after its last frame ends as well.
  if (_timer >= animator->recorderStopTime() || i >= _deltaTimeRecord.size()) {
    _timer = animator->recorderStopTime();
    StopReplay();
  }
}

void GoalKeeperRecord::StopReplay() {
  engine::Animator* animator = _animatorGK.get();
  // The animator's own mode counts too, so a playback that shouldReplay does not know of is also
  // ended.
  const bool replaying =
      shouldReplay || (animator && animator->recorderMode() == engine::Animator::RecorderMode::Playback);
  shouldReplay = false;
  // Every new turn stops the replay: one that is not playing leaves the keeper and his controller alone.
  if (!replaying) return;
  if (animator) animator->stopPlayback();
  letTheKeeperMove(true);
  if (animator) startRoutine(restartController());
}

void GoalKeeperRecord::letTheKeeperMove(bool move) {
  if (GoalKeeper* keeper = GoalKeeper::share.get()) keeper->setEnabled(move);
  if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share.get()) fly->setEnabled(move);
  // Root motion is held by its flag, which onAnimatorMove checks; otherwise a leftover "move"
  // value could shift him off the recorded path.
  if (GoalKeeperRootMotion* motion = GoalKeeperRootMotion::share.get()) motion->_shouldMove = move;
}

engine::Routine GoalKeeperRecord::restartController() {
  // Off for a frame and on again: the controller starts from its own states, not the replayed pose.
  co_await engine::endOfFrame();
  // The reference is read anew after each wait, as the animator may be gone by then.
  if (engine::Animator* animator = _animatorGK.get()) animator->setEnabled(false);
  co_await engine::endOfFrame();
  if (engine::Animator* animator = _animatorGK.get()) animator->setEnabled(true);
}

}  // namespace penalty
