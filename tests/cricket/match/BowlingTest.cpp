/*
 * Tests a ball from release to result in a small simulated world. A Pitch launches the ball and
 * later judges a swing by the time since that release, while a shared timer in BallForce announces
 * the end of the ball. The authored deliveries are checked as data against those timings, and the
 * authored strokes are flown through the physics to see where they come down. Time moves only when
 * a test steps the world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cricket/match/Ball1.h"
#include "cricket/match/Deliveries.h"
#include "cricket/match/HitData.h"
#include "cricket/match/Pitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "lib/extensions/HierarchyExtensions.h"
#include "tests/support/TestWorld.h"

namespace {

using cricket::Ball1;
using cricket::BallForce;
using cricket::HitType;
using cricket::Pitch;
using engine::GameObject;
using StrikeType = cricket::Pitch::StrikeType;

// Steps of 10 ms let the times used here, such as 0.45 or 1.25, fall on whole frames.
constexpr double kFrame = 0.01;
// From a contact on time with the slowest delivery to the end of its ball.
constexpr double kStrokeToBallEnd = 1.8;

class BowlingTest : public ::testing::Test {
 protected:
  BowlingTest() : test(kFrame) {
    GameObject& ballObject = test.create("Ball");
    ball = &ballObject.addComponent<Ball1>();
    ballObject.addComponent<engine::SphereCollider>(0.05f);
    test.step();
  }
  // The end-of-ball timer is reached through BallForce itself and not through the fixture, so one
  // still pending is cancelled before the next test.
  ~BowlingTest() override { BallForce::CancelEndBowlSoon(); }

  // Steps until `seconds` of game time have passed since `start`.
  void stepUntil(double start, double seconds) {
    while (test.time().time() - start < seconds - 1e-6) test.step();
  }

  testing_support::TestWorld test;
  Ball1* ball = nullptr;
};

TEST_F(BowlingTest, TheFirstMatchingWindowDecidesWithBothEndsIncluded) {
  Pitch pitch;
  // Order matters, as the windows overlap. At 0.7 a right swing fits the first two and takes the
  // six; at 0.6 a left swing meets the Either window before the Left one. The last window has its
  // ends reversed and must still match from 1.0 to 1.2.
  pitch.strikeTimes = {
      {{0.5f, 0.7f}, StrikeType::Right, HitType::sixRightFront},
      {{0.6f, 0.9f}, StrikeType::Right, HitType::fourRightWall},
      {{0.5f, 0.7f}, StrikeType::Either, HitType::twoLeftFielder},
      {{0.5f, 0.7f}, StrikeType::Left, HitType::threeLeft},
      {{1.2f, 1.0f}, StrikeType::Left, HitType::outLeft2},
  };
  struct Case {
    double after;
    StrikeType swing;
    HitType expected;
  };
  const Case cases[] = {
      {0.5, StrikeType::Right, HitType::sixRightFront}, {0.7, StrikeType::Right, HitType::sixRightFront},
      {0.8, StrikeType::Right, HitType::fourRightWall}, {0.6, StrikeType::Left, HitType::twoLeftFielder},
      {1.0, StrikeType::Left, HitType::outLeft2},       {1.2, StrikeType::Left, HitType::outLeft2},
      {1.1, StrikeType::Right, HitType::NONE},          {0.45, StrikeType::Right, HitType::NONE},
      {1.25, StrikeType::Left, HitType::NONE},
  };
  for (const Case& c : cases) {
    pitch.Execute(*ball);
    const double release = test.time().time();
    // The 1e-6 slack in stepUntil keeps rounding in the summed frames from adding a step, which
    // would push a swing meant for 0.7 past the end of its window.
    stepUntil(release, c.after);
    EXPECT_EQ(pitch.AttemptHit(c.swing), c.expected) << "swing " << int(c.swing) << " at " << c.after;
  }
}

TEST_F(BowlingTest, ASwingTimedFromNoReleaseFindsNoWindow) {
  // Execute is never called on this delivery, so there is no release to measure the swing from.
  Pitch pitch = cricket::StandardPitches().front();
  stepUntil(0.0, 4.0);
  EXPECT_EQ(pitch.AttemptHit(StrikeType::Left), HitType::NONE);
  EXPECT_EQ(pitch.AttemptHit(StrikeType::Right), HitType::NONE);
}

TEST_F(BowlingTest, ADeliveryLaunchesFromItsOriginAndEndsTheBallThreeSecondsLater) {
  int ended = 0;
  const auto token = BallForce::ballEnded.subscribe([&] { ++ended; });
  Pitch pitch;
  pitch.ballOrigin = {18, 2, 0};
  pitch.ballVelocity = {-20, 1, 0.5f};
  pitch.Execute(*ball);
  const double release = test.time().time();
  // Compared before any step, while neither gravity nor motion has changed what Execute set.
  EXPECT_EQ(ball->transform().position(), pitch.ballOrigin);
  EXPECT_EQ(ball->getComponent<engine::Rigidbody>()->velocity(), pitch.ballVelocity);
  // The checks sit 0.05 s, or five frames, on either side of the ball's end.
  stepUntil(release, BallForce::kBallLasts - 0.05);
  EXPECT_EQ(ended, 0);
  stepUntil(release, BallForce::kBallLasts + 0.05);
  EXPECT_EQ(ended, 1);

  pitch.Execute(*ball);
  BallForce::CancelEndBowlSoon();
  test.stepRealSeconds(BallForce::kBallLasts + 0.5);
  EXPECT_EQ(ended, 1) << "a cancelled timer must not end the ball";
  // The handler refers to the local count, so leaving it subscribed would let a later ball write
  // to a variable that is gone.
  BallForce::ballEnded.unsubscribe(token);
}

TEST_F(BowlingTest, TheBallVanishesAtTheEdgeOfPlayAndTellsTheLogWhatItHit) {
  struct Case {
    std::string tag;
    bool staysActive;
  };
  for (const Case& c : {Case{"Untagged", true}, Case{"HideBall", false}}) {
    GameObject& wall = test.create("Rope");
    wall.setTag(c.tag);
    // At 20 units a second the ball covers these 3 units in about 0.15 s, well within the half
    // second stepped below.
    wall.transform().setPosition({-3, 0, 0});
    wall.addComponent<engine::BoxCollider>();
    // Undoes the hiding that a HideBall case leaves behind, so the cases do not depend on their
    // order.
    ball->gameObject().setActive(true);
    engine::log::Capture log;
    Pitch pitch;
    pitch.ballOrigin = {0, 0, 0};
    pitch.ballVelocity = {-20, 0, 0};
    auto& body = lib::GetOrAddComponent<engine::Rigidbody>(ball->gameObject());
    // Without gravity the ball flies level at the wall's centre height.
    body.setUseGravity(false);
    pitch.Execute(*ball);
    test.stepRealSeconds(0.5);
    EXPECT_TRUE(log.contains("hit " + c.tag + " Rope")) << c.tag;
    EXPECT_EQ(ball->gameObject().activeSelf(), c.staysActive) << c.tag;
    // The next case puts its wall in the same place, so this one has to go first or the ball could
    // meet both.
    test.world().destroy(wall);
    test.step();
  }
}

// The authored deliveries: fair windows that a person can learn, and one result per ball.
TEST(DeliveriesTest, EveryDeliveryRewardsTheRightSwingAndLeavesNoDoubleResult) {
  const auto pitches = cricket::StandardPitches();
  ASSERT_GE(pitches.size(), 8u);
  int wicketBalls = 0;
  for (const Pitch& pitch : pitches) {
    const float arrival = cricket::ArrivalTime(pitch);
    EXPECT_GT(arrival, 0.5f) << pitch.name << " arrives too soon to react to";
    for (const Pitch::StrikeTime& window : pitch.strikeTimes) {
      EXPECT_GT(window.time.min, 0.0f) << pitch.name;
      EXPECT_LT(window.time.max, BallForce::kBallLasts) << pitch.name;
      // On a ball that breaks the stumps each window must close before they break, or one ball
      // could bring both a stroke and a wicket.
      if (pitch.hitsWicket) {
        EXPECT_LT(window.time.max, pitch.hitsWicketAtTime)
            << pitch.name << ": a stroke after the stumps broke";
      }
    }
    wicketBalls += pitch.hitsWicket ? 1 : 0;
    // A window of at least a tenth of a second around the arrival scores on the delivery's side.
    const auto& best = pitch.strikeTimes.front();
    // The first matching window decides, so the front one must span the arrival: a swing timed
    // exactly on it then gets this result whatever the later windows say.
    EXPECT_GE(best.time.max - best.time.min, 0.08f) << pitch.name;
    EXPECT_LE(best.time.min, arrival) << pitch.name;
    EXPECT_GE(best.time.max, arrival) << pitch.name;
    EXPECT_NE(best.hitType, HitType::NONE) << pitch.name;
  }
  EXPECT_GE(wicketBalls, 2);
  EXPECT_LT(wicketBalls, int(pitches.size()));
}

// Each stroke's flight looks like its result: simulated from the bat's point with the real physics.
TEST(StrokeFlightTest, SixesClearTheRopeFoursRunToItAndTheRestDropInside) {
  testing_support::TestWorld test(kFrame);
  GameObject& bat = test.create("Bat");
  bat.transform().setPosition(cricket::ground::kBatPoint);
  // HitForType is called without an object, so its answers come from the list given to this
  // component.
  auto& data = bat.addComponent<cricket::HitData>();
  data.hits = cricket::StandardHits();
  ASSERT_EQ(data.hits.size(), std::size_t(cricket::kHitTypesWithFlight));
  Ball1& ball = test.create("Ball").addComponent<Ball1>();
  test.step();

  struct Expect {
    float landsBeyond;
    float landsWithin;
  };
  auto expectFor = [](HitType type) {
    using cricket::ground::kBoundary;
    using cricket::ground::kInfield;
    switch (type) {
      case HitType::sixRightBack:
      case HitType::sixLeftBack:
      case HitType::sixRightFront:
      case HitType::sixLeftFront:
        // A six needs 5 units to spare beyond the boundary; 1000 stands for no upper limit.
        return Expect{kBoundary + 5.0f, 1000.0f};
      case HitType::fourRightWall:
      case HitType::fourLeftWall:
        return Expect{kInfield, kBoundary};
      case HitType::threeRight:
      case HitType::threeLeft:
        return Expect{kInfield, kBoundary};
      case HitType::twoRightFielder:
      case HitType::twoLeftFielder:
        return Expect{8.0f, kInfield};
      default:
        return Expect{kInfield - 5.0f, kInfield + 5.0f};
    }
  };
  for (int i = 0; i < cricket::kHitTypesWithFlight; ++i) {
    const auto type = HitType(i);
    const cricket::Hit* hit = cricket::HitData::HitForType(type);
    ASSERT_NE(hit, nullptr);
    // Parking the ball far away proves that the stroke itself brings it back to the bat's point.
    ball.transform().setPosition({50, 50, 50});
    hit->ExecuteForceOnly(ball);
    ASSERT_EQ(ball.transform().position(), cricket::ground::kBatPoint) << "strokes leave from the bat";
    const double start = test.time().time();
    float distance = 0.0f;
    // Negative means not yet recorded. A six that lands before the 1.8 s mark keeps -1 and so
    // fails the rope check as well.
    float distanceWhenTheBallEnds = -1.0f;
    // The flight ends when the ball is down to ground level; the 10 s cap stops a ball that never
    // comes down from hanging the test.
    while (ball.transform().position().y > 0.0f && test.time().time() - start < 10.0) {
      test.step();
      const engine::Vector3 away = ball.transform().position() - cricket::ground::kBatPoint;
      // Height is left out: the distance is measured along the ground.
      distance = std::hypot(away.x, away.z);
      if (distanceWhenTheBallEnds < 0.0f && test.time().time() - start >= kStrokeToBallEnd) {
        distanceWhenTheBallEnds = distance;
      }
    }
    const Expect expect = expectFor(type);
    EXPECT_GT(distance, expect.landsBeyond) << "hit type " << i;
    EXPECT_LT(distance, expect.landsWithin) << "hit type " << i;
    // Among the ranges above, just the sixes start beyond the boundary.
    if (expect.landsBeyond > cricket::ground::kBoundary) {
      EXPECT_GT(distanceWhenTheBallEnds, cricket::ground::kBoundary)
          << "a six is over the rope before its ball ends";
    }
  }
  EXPECT_EQ(cricket::HitData::HitForType(HitType::NONE), nullptr);
}

}  // namespace
