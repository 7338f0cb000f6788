/*
 * Records a shot and plays it back, once for the ball and once for the keeper. Both recordings
 * begin with the static shoot event, which the tests raise themselves instead of dragging. The
 * ball's recorder stops on its own near the goal, the keeper's when the shooter is reset. Playback
 * starts by setting a flag for the ball and by calling Replay for the keeper.
 */
#include "penalty/ShootRecord.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "penalty/GoalKeeperRecord.h"
#include "tests/penalty/ShootOutWorld.h"

namespace penalty_test {
namespace {

using penalty::GoalKeeperRecord;
using penalty::ShootRecord;

TEST(ShootRecordTest, TheFlightIsRecordedUntilNearTheGoalAndReplayedThenFliesOn) {
  ShootOutWorld w;
  auto& recorder = w.test.create("Recorder").addComponent<ShootRecord>();
  w.step();
  w.shoot().reset(0.0f, -20.0f);
  // The goal is at z 0 and the ball comes from negative z, so the limit is negative too.
  EXPECT_FLOAT_EQ(recorder.ballNearLimit, -0.5f * w.shoot()._ballControlLimit);
  penalty::Shoot::EventShoot.raise();
  w.launch(Vector3(0.0f, 0.0f, 20.0f));
  EXPECT_EQ(recorder.posBallReplay, Vector3(0.0f, ShootOutWorld::kBallRadius + 0.05f, -20.0f));
  // Ninety frames at a speed of 20 are about 30 units, more than enough to pass the limit from 20
  // units out.
  w.step(90);
  ASSERT_FALSE(recorder.shouldCapture);
  ASSERT_GT(recorder.ballRecordPosRot.size(), 10u);
  // In this list the field called speed holds a position; in ballRecordSpeed the same field holds
  // a velocity.
  const Vector3 last = recorder.ballRecordPosRot.back().speed;
  EXPECT_GE(last.z, recorder.ballNearLimit);
  // The sample before the last is still short of the limit, so recording ends with the first
  // sample that reaches it.
  EXPECT_LT(recorder.ballRecordPosRot[recorder.ballRecordPosRot.size() - 2].speed.z, recorder.ballNearLimit);
  EXPECT_EQ(recorder.ballRecordSpeed.size(), recorder.ballRecordPosRot.size());

  // Played back: the ball goes through the recorded points, then flies on at the last recorded speed.
  w.shoot().reset(5.0f, -25.0f);
  // The ball was just put on a different spot, so it can be near the first recorded point only
  // through the playback.
  recorder.shouldReplay = true;
  w.step();
  EXPECT_NEAR(w.ballPosition().z, recorder.ballRecordPosRot.front().speed.z, 1.0f);
  // Playback uses one sample per frame and the step above took the first, so size minus one are
  // left.
  w.step(static_cast<int>(recorder.ballRecordPosRot.size()) - 1);
  EXPECT_FALSE(recorder.shouldReplay);
  EXPECT_NEAR(w.ball().velocity().z, recorder.ballRecordSpeed.back().speed.z, 1e-3f);
  w.step(3);
  EXPECT_GT(w.ballPosition().z, last.z);

  w.shoot().reset();
  EXPECT_FALSE(recorder.shouldCapture);
  EXPECT_FALSE(recorder.shouldReplay);
}

TEST(ShootRecordTest, TheKeepersShotIsRecordedAndAReplayHoldsHisOwnMovesUntilItEnds) {
  ShootOutWorld w(ShootOutWorld::Options{false, true, false});
  auto& recorder = w.keeper->gameObject().addComponent<GoalKeeperRecord>();
  recorder._animatorGK = w.keeperAnimator;
  recorder._transGK = &w.keeper->transform();
  w.step();
  engine::log::Capture log;
  penalty::Shoot::EventShoot.raise();
  w.step(30);
  EXPECT_TRUE(log.contains("Start Record time : 0"));
  EXPECT_EQ(recorder.positionGK.size(), 30u);
  EXPECT_EQ(recorder._deltaTimeRecord.size(), 30u);
  w.shoot().reset();
  EXPECT_FALSE(recorder.shouldCapture);
  // Thirty frames of a sixtieth of a second.
  EXPECT_TRUE(log.contains("End Record time : 0.5"));
  // A further frame after the reset must not add a sample.
  w.step();
  EXPECT_EQ(recorder.positionGK.size(), 30u);
  EXPECT_TRUE(w.keeper->enabled());

  recorder.Replay();
  EXPECT_TRUE(recorder.shouldReplay);
  EXPECT_FALSE(w.keeper->enabled());
  EXPECT_FALSE(w.fly->enabled());
  // Forty frames outlast the thirty recorded ones, so playback has ended and the keeper's own
  // components are switched on again.
  w.step(40);
  EXPECT_FALSE(recorder.shouldReplay);
  EXPECT_TRUE(w.keeper->enabled());
  EXPECT_TRUE(w.fly->enabled());
  w.step(3);
  EXPECT_TRUE(w.keeperAnimator->enabled());
}

}  // namespace
}  // namespace penalty_test
