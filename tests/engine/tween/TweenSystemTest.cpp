/*
 * Starts tweens in a test world, steps it by counted frames and checks where the values and
 * transforms stand. Frames serve as the clock: 15 steps are a quarter of a second, so each
 * expected value follows from the frame count, the duration and the easing. The calls that start a
 * tween return a handle that takes its easing, delay, owner and completion call. Besides the
 * motion itself, the tests cover how tweens end: by finishing, by a kill, with their target, or
 * with a completion call that throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Ease;
using engine::Quaternion;
using engine::Tween;
using engine::TweenSystem;
using engine::Vector3;
using testing_support::TestWorld;

// A world at 60 frames a second and its tween system.
class TweenSystemTest : public ::testing::Test {
 protected:
  TweenSystem& tweens() { return test.runtime().tweens(); }
  // Each call makes a new object, owned by the world; its name matters where a test looks for it
  // in the log.
  engine::Transform& object(const char* name = "Thing") { return test.create(name).transform(); }

  TestWorld test;
};

// A value tween over 1 s, read at a quarter, a half and three quarters of the way.
class TweenEaseTest : public TweenSystemTest, public ::testing::WithParamInterface<Ease> {};

TEST_P(TweenEaseTest, AValueTweenFollowsItsEasing) {
  // A start outside anything the curves give between 10 and 20, so a setter that is never called
  // shows up.
  float value = -1.0f;
  tweens().value(10.0f, 20.0f, 1.0f, [&](float v) { value = v; }).setEase(GetParam());
  for (int quarter = 1; quarter <= 4; ++quarter) {
    test.step(15);
    // The easing is applied without clamping its result: InElastic is -0.015625 at the half, so
    // the value there is 9.84375, below the start.
    EXPECT_NEAR(value, 10.0f + 10.0f * engine::ease(GetParam(), quarter * 0.25f), 1e-4f)
        << "quarter " << quarter;
  }
  EXPECT_FLOAT_EQ(value, 20.0f);
  // A finished tween is gone within the frame that brings its last value.
  EXPECT_EQ(tweens().activeCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Curves, TweenEaseTest,
                         ::testing::Values(Ease::Linear, Ease::InQuad, Ease::OutCubic, Ease::InOutQuart,
                                           Ease::InOutSine, Ease::OutBack, Ease::InElastic, Ease::OutBounce));

TEST_F(TweenSystemTest, CompletesOnGameTimeUnderAHalfTimeScale) {
  test.time().setTimeScale(0.5f);
  engine::Transform& t = object();
  int completed = 0;
  long long doneFrame = 0;
  tweens().move(t, {4, 0, 0}, 1.0f).setOnComplete([&] {
    ++completed;
    // Notes the frame of the call: 120 frames of 1/60 s at half scale add up to the tween's 1 s.
    doneFrame = test.time().frameCount();
  });
  test.step(60);
  EXPECT_NEAR(t.position().x, 2.0f, 1e-4f) << "one real second is half a second of game time";
  EXPECT_EQ(completed, 0);
  test.step(60);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(doneFrame, 120);
  EXPECT_EQ(t.position(), Vector3(4, 0, 0));
  // Further frames show that the completion call is not repeated.
  test.step(10);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenSystemTest, ADelayedTweenTakesItsStartWhenItStarts) {
  engine::Transform& t = object();
  tweens().moveLocal(t, {0, 0, 10}, 0.5f).setDelay(0.5f);
  test.step(15);
  // Moves the object during the delay. The tween has to start from 5, so half way through it
  // stands at 5 + 5 / 2 = 7.5; a start taken at creation would give 5 there.
  t.setLocalPosition({0, 0, 5});
  test.step(15);
  EXPECT_NEAR(t.localPosition().z, 5.0f, 1e-4f);
  test.step(15);
  EXPECT_NEAR(t.localPosition().z, 7.5f, 1e-4f);
}

// Two tweens run on one transform at once, each changing its own part. The scale starts at 1, so
// half way to 3 it is 2.
TEST_F(TweenSystemTest, ScaleAndRotationTweensMoveTheirTransform) {
  engine::Transform& t = object();
  tweens().scale(t, {3, 3, 3}, 1.0f);
  tweens().rotate(t, Quaternion::euler(0, 90, 0), 1.0f);
  test.step(30);
  EXPECT_NEAR(t.localScale().x, 2.0f, 1e-4f);
  EXPECT_NEAR(Quaternion::angle(t.rotation(), Quaternion::euler(0, 45, 0)), 0.0f, 0.05f);
  test.step(30);
  EXPECT_NEAR(Quaternion::angle(t.rotation(), Quaternion::euler(0, 90, 0)), 0.0f, 0.05f);
}

TEST_F(TweenSystemTest, AnOvershootingRotationTurnsPastItsEnd) {
  engine::Transform& t = object();
  tweens().rotateLocal(t, Quaternion::euler(0, 90, 0), 1.0f).setEase(Ease::OutBack);
  test.step(30);
  // OutBack is about 1.0877 at the half, so the rotation stands near 97.9 degrees; an
  // interpolation clamped to its end would stop at 90.
  EXPECT_NEAR(t.localEulerAngles().y, 90.0f * engine::ease(Ease::OutBack, 0.5f), 0.05f);
}

TEST_F(TweenSystemTest, VectorAndColourValuesReachTheirSetters) {
  Vector3 v;
  engine::Color c;
  tweens().value(Vector3(0, 0, 0), Vector3(2, 4, 6), 1.0f, [&](Vector3 x) { v = x; });
  tweens().value(engine::Color(0, 0, 0, 1), engine::Color(1, 0.5f, 0, 0), 1.0f,
                 [&](engine::Color x) { c = x; });
  test.step(30);
  EXPECT_NEAR(v.y, 2.0f, 1e-4f);
  EXPECT_NEAR(c.r, 0.5f, 1e-4f);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
}

TEST_F(TweenSystemTest, ALinearPathGoesAtAnEvenPaceThroughItsPoints) {
  engine::Transform& t = object();
  // The legs are 1 and 3 units long. Pace goes by length, so the corner comes after a quarter of
  // the time and not half way, and after 30 frames 2 of the 4 units are done.
  tweens().path(t, {{0, 0, 0}, {1, 0, 0}, {1, 0, 3}}, 1.0f, engine::PathShape::Linear);
  test.step(15);
  EXPECT_LT(Vector3::distance(t.position(), {1, 0, 0}), 1e-3f) << "a quarter of the 4 units is the corner";
  test.step(15);
  EXPECT_LT(Vector3::distance(t.position(), {1, 0, 1}), 1e-3f);
  test.step(30);
  EXPECT_LT(Vector3::distance(t.position(), {1, 0, 3}), 1e-5f);
}

TEST_F(TweenSystemTest, ACurvedPathPassesThroughEveryPoint) {
  engine::Transform& t = object();
  tweens().path(t, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 1.0f);
  test.step(30);
  EXPECT_LT(Vector3::distance(t.position(), {1, 1, 0}), 2e-3f) << "the middle of a symmetric path";
  // Records the second half frame by frame: from the top at the middle point the height may only
  // fall, so a curve that bulges or swings between points fails, with 1e-6 allowed for rounding.
  std::vector<float> heights;
  for (int i = 0; i < 30; ++i) {
    test.step();
    heights.push_back(t.position().y);
  }
  for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_LE(heights[i], heights[i - 1] + 1e-6f);
  EXPECT_LT(Vector3::distance(t.position(), {2, 0, 0}), 1e-5f);
}

TEST_F(TweenSystemTest, APathNeedsTwoPoints) {
  // Collects the log from here on, so it has to exist before the call that reports the error.
  engine::log::Capture log;
  // A single point gives an error in the log and an inactive handle, not an exception.
  const Tween tween = tweens().path(object("Lonely"), {{1, 2, 3}}, 1.0f);
  EXPECT_FALSE(tween.isActive());
  EXPECT_TRUE(
      log.contains(engine::log::Level::Error, "Path tween of 'Lonely' needs at least two points, got 1"));
}

TEST_F(TweenSystemTest, KillEndsATweenWithoutItsCompletion) {
  engine::Transform& a = object("A");
  engine::Transform& b = object("B");
  int completed = 0;
  Tween first = tweens().move(a, {1, 0, 0}, 1.0f).setOnComplete([&] { ++completed; });
  tweens().move(b, {1, 0, 0}, 1.0f).setOnComplete([&] { ++completed; });
  tweens().scale(b, {2, 2, 2}, 1.0f).setOnComplete([&] { ++completed; });
  test.step(30);
  first.kill();
  EXPECT_FALSE(first.isActive());
  // Killing by object ends each tween on it and returns how many there were: the move and the
  // scale of B.
  EXPECT_EQ(tweens().kill(b.gameObject()), 2);
  test.step(60);
  EXPECT_EQ(completed, 0);
  // A kill leaves the object where it was, here half way after 30 of 60 frames.
  EXPECT_NEAR(a.position().x, 0.5f, 1e-4f);
  // Killing by the id of a tween that has already ended finds nothing and returns false.
  EXPECT_FALSE(tweens().kill(first.id()));
}

TEST_F(TweenSystemTest, ATweenWhoseTargetIsDestroyedEndsQuietly) {
  engine::Transform& t = object();
  int completed = 0;
  float value = 0.0f;
  tweens().move(t, {1, 0, 0}, 1.0f).setOnComplete([&] { ++completed; });
  // A value tween has no target of its own; setOwner ties it to the object so that it ends with
  // it.
  tweens().value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).setOwner(t.gameObject()).setOnComplete([&] {
    ++completed;
  });
  test.step(10);
  test.world().destroy(t.gameObject());
  engine::log::Capture log;
  // 50 frames were left, so a tween that outlived its object would have completed by now. Its
  // value stopped near 10 / 60, about 0.17, below the 0.2 checked.
  test.step(70);
  EXPECT_EQ(completed, 0);
  EXPECT_LT(value, 0.2f);
  EXPECT_EQ(tweens().activeCount(), 0u);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(TweenSystemTest, ATweenStartedOnCompletionRunsFromTheNextFrame) {
  float alpha = 0.5f;
  std::vector<float> seen;
  tweens().value(0.5f, 1.0f, 0.5f, [&](float v) { alpha = v; }).setEase(Ease::InCubic).setOnComplete([&] {
    tweens().value(1.0f, 0.0f, 0.5f, [&](float v) { alpha = v; }).setEase(Ease::OutCubic);
  });
  test.step(30);
  // The second tween was started within this frame but has not moved the value yet.
  EXPECT_FLOAT_EQ(alpha, 1.0f);
  test.step(15);
  // 15 of the second tween's 30 frames have passed: 1 - 0.875 = 0.125. The exact count shows that
  // no frame was lost or gained at the handover.
  EXPECT_NEAR(alpha, 1.0f - engine::ease(Ease::OutCubic, 0.5f), 1e-4f);
  test.step(15);
  EXPECT_FLOAT_EQ(alpha, 0.0f);
}

}  // namespace

namespace {

// A completion call that throws is logged under the tween's object; the tween still ends, and the
// tweens beside it run on.
TEST_F(TweenSystemTest, ACompletionCallThatThrowsIsLoggedAndTheOthersRunOn) {
  engine::log::Capture capture;
  engine::Transform& ball = object("Ball");
  engine::Transform& flag = object("Flag");
  tweens().move(ball, {1, 0, 0}, 0.5f).setOnComplete([] { throw std::runtime_error("no net"); });
  bool flagDone = false;
  tweens().move(flag, {0, 2, 0}, 1.0f).setOnComplete([&] { flagDone = true; });
  // The ball's call throws at about frame 30 and the flag needs 60, so the flag can only finish if
  // the exception stays inside the system and the later frames still run.
  test.step(70);
  EXPECT_TRUE(capture.contains(engine::log::Level::Error,
                               "a tween's completion call of Transform on 'Ball' threw: no net"));
  EXPECT_TRUE(flagDone);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

}  // namespace
