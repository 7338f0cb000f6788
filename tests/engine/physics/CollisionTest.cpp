/*
 * Tests how rigid bodies collide: bouncing, rolling, resting, fast movement, kinematic capsules,
 * sleeping and cloning. Each test places objects through the shared fixture, steps the world a
 * fixed number of times, then checks positions, velocities and the contact events that listeners
 * recorded. Expected values follow from the shapes, chiefly the ball's radius of 0.11, and from a
 * step of 0.02 s. The step counts leave time for the hit or for the body to settle, so changing a
 * distance or a speed may call for a new count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class CollisionTest : public PhysicsFixture {};

TEST_F(CollisionTest, ABallDroppedOnTheGroundBouncesAndComesToRest) {
  ground(0.8f);
  GameObject& object = ball("Ball", {0, 2, 0});
  object.getComponent<SphereCollider>()->setBounciness(0.8f);
  Rigidbody& body = *object.getComponent<Rigidbody>();

  bool bounced = false;
  float apex = 0.0f;
  // A bounce is a step that turns a falling velocity into a rising one. From then on the highest
  // point is kept, and the loop ends once the ball falls again, so a second bounce can't affect
  // the result.
  for (int frame = 0; frame < 150; ++frame) {
    const float before = body.velocity().y;
    test.step();
    if (!bounced && before < 0.0f && body.velocity().y > 0.0f) bounced = true;
    if (bounced && body.velocity().y > 0.0f) apex = std::max(apex, body.transform().position().y);
    if (bounced && body.velocity().y < 0.0f) break;
  }
  ASSERT_TRUE(bounced);
  // Bounciness 0.8 on both sides keeps 0.8 of the speed: the ball climbs back 0.64 of its drop.
  const float drop = 2.0f - 0.11f;
  // The centre drops from 2 to 0.11, which is 1.89, so the climb should be about 0.64 * 1.89 =
  // 1.21 above the resting height.
  EXPECT_NEAR(apex - 0.11f, 0.64f * drop, 0.1f);

  test.step(500);
  EXPECT_NEAR(body.transform().position().y, 0.11f, 0.01f);
  EXPECT_LT(body.velocity().magnitude(), 0.01f);
}

TEST_F(CollisionTest, AFastBallDoesNotTunnelThroughAThinPost) {
  GameObject& post = place("Post", {3, 1, 0});
  post.addComponent<BoxCollider>(Vector3{0.1f, 2.0f, 0.1f});
  auto& postListener = post.addComponent<Listener>();
  Rigidbody& body = *ball("Ball", {0, 1, 0}).getComponent<Rigidbody>();
  body.setUseGravity(false);
  // 25 m/s moves the ball 0.5 m a step: more than the 0.32 m the ball and post span together.
  body.setVelocity({25, 0, 0});
  // Unhindered, 20 steps of 0.5 m would carry the ball to x = 10, far beyond the post at 3.
  test.step(20);
  EXPECT_LT(body.transform().position().x, 3.0f);
  EXPECT_LT(body.velocity().x, 0.0f + 1e-3f) << "the ball was stopped by the post";
  EXPECT_EQ(postListener.count("contact-enter Ball"), 1);
}

struct RollCase {
  const char* name;
  float rollingFriction;
  bool stops;
};

TEST_F(CollisionTest, RollingFrictionLetsARollingBallStop) {
  const RollCase cases[] = {{"default rolling friction", Collider::kDefaultRollingFriction, true},
                            {"no rolling friction", 0.0f, false}};
  for (const RollCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& floor = ground();
    floor.getComponent<BoxCollider>()->setRollingFriction(c.rollingFriction);
    GameObject& object = ball("Ball", {-15, 0.11f, 0});
    object.getComponent<SphereCollider>()->setRollingFriction(c.rollingFriction);
    Rigidbody& body = *object.getComponent<Rigidbody>();
    // Slow enough to roll without slipping under the cap of 7 rad/s.
    body.setVelocity({0.7f, 0, 0});
    // Rolling without slipping needs an angular speed of v / r = 0.7 / 0.11, about 6.4 rad/s. It
    // is negative around z because the ball rolls toward +x.
    body.setAngularVelocity({0, 0, -0.7f / 0.11f});
    // 750 steps are 15 s. Even at its full 0.7 m/s the ball covers no more than 10.5 m, from x =
    // -15 to -4.5.
    test.step(750);
    EXPECT_GT(body.transform().position().x, -15.0f + 0.1f) << "it rolled";
    if (c.stops) {
      EXPECT_LT(body.velocity().magnitude(), 0.01f);
    } else {
      EXPECT_GT(body.velocity().magnitude(), 0.3f);
    }
    // The cases share one world and build in the same place, so the floor and ball of this one
    // have to be gone before the next begins.
    test.world().destroy(floor);
    test.world().destroy(object);
    test.step();
  }
}

TEST_F(CollisionTest, ABallHittingAKinematicCapsuleGivesBothSidesTheGeometryOfTheHit) {
  GameObject& player = kinematicCapsule("Player", {0, 1, 0}, 0.5f, 2.0f);
  auto& playerListener = player.addComponent<Listener>();
  GameObject& object = ball("Ball", {-3, 1, 0});
  auto& ballListener = object.addComponent<Listener>();
  Rigidbody& body = *object.getComponent<Rigidbody>();
  body.setUseGravity(false);
  body.setVelocity({10, 0, 0});
  // The ball touches the capsule when its centre is at -0.5 - 0.11 = -0.61. That is 2.39 m away,
  // or 12 steps at 0.2 m each, so 30 steps are ample.
  test.step(30);

  ASSERT_EQ(ballListener.count("contact-enter Player"), 1);
  ASSERT_EQ(playerListener.count("contact-enter Ball"), 1);
  const Contact& ballSide = ballListener.enters.front();
  const Contact& playerSide = playerListener.enters.front();

  EXPECT_EQ(ballSide.collider.get(), player.getComponent<CapsuleCollider>());
  EXPECT_EQ(ballSide.rigidbody.get(), player.getComponent<Rigidbody>());
  EXPECT_EQ(ballSide.gameObject.get(), &player);
  EXPECT_EQ(ballSide.thisCollider.get(), object.getComponent<SphereCollider>());
  EXPECT_EQ(playerSide.gameObject.get(), &object);
  EXPECT_EQ(playerSide.rigidbody.get(), &body);

  // The ball meets the capsule's side at x = -0.5 head on: the normal is along x, pointing at the side
  // that hears it, and the relative velocity is the ball's 10 m/s.
  ASSERT_FALSE(ballSide.contacts.empty());
  ASSERT_EQ(playerSide.contacts.size(), ballSide.contacts.size());
  for (const auto& point : ballSide.contacts) {
    EXPECT_NEAR(point.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(point.point.x, -0.5f, 0.01f);
    EXPECT_NEAR(point.point.y, 1.0f, 1e-3f);
  }
  for (const auto& point : playerSide.contacts) EXPECT_NEAR(point.normal.x, 1.0f, 1e-3f);
  // Each side hears the other's velocity minus its own, as it was before the hit: 0 - 10 for the
  // ball and 10 - 0 for the player.
  EXPECT_NEAR(ballSide.relativeVelocity.x, -10.0f, 1e-3f);
  EXPECT_NEAR(playerSide.relativeVelocity.x, 10.0f, 1e-3f);

  EXPECT_LE(body.velocity().x, 1e-3f) << "the ball stopped or bounced";
  EXPECT_EQ(player.transform().position(), (Vector3{0, 1, 0})) << "a kinematic body is not pushed";
}

// Game code sets a player's capsule size every frame, mostly to what it already was.
TEST_F(CollisionTest, AKinematicCapsuleResizedEveryStepStillStopsABallOnce) {
  GameObject& player = kinematicCapsule("Player", {0, 1, 0}, 0.5f, 2.0f);
  auto& listener = player.addComponent<Listener>();
  auto& capsule = *player.getComponent<CapsuleCollider>();
  GameObject& object = ball("Ball", {-3, 1, 0});
  Rigidbody& body = *object.getComponent<Rigidbody>();
  body.setUseGravity(false);
  body.setVelocity({10, 0, 0});
  for (int i = 0; i < 30; ++i) {
    // Alternates between two heights, so from the second pass on each call is a real change. A
    // resize during the contact must not count as a new one, which is why a single enter is
    // expected below.
    capsule.setHeight(i % 2 == 0 ? 2.0f : 2.1f);
    test.step();
  }
  EXPECT_EQ(listener.count("contact-enter Ball"), 1);
  EXPECT_LE(body.velocity().x, 1e-3f) << "the ball stopped or bounced";
  EXPECT_LT(object.transform().position().x, -0.5f) << "and did not pass through";
}

// Game code sets a moving player's capsule to the size and material it already has, every step: the
// unchanged values rebuild nothing, so the physics keeps seeing the capsule move and it pushes the ball
// it runs into at least at its own speed.
TEST_F(CollisionTest, AMovingKinematicCapsuleGivenItsOwnValuesEveryStepPushesABall) {
  constexpr float kSpeed = 5.0f;
  GameObject& player = kinematicCapsule("Player", {-2, 1, 0}, 0.5f, 2.0f);
  auto& capsule = *player.getComponent<CapsuleCollider>();
  GameObject& object = ball("Ball", {0, 1, 0});
  Rigidbody& body = *object.getComponent<Rigidbody>();
  body.setUseGravity(false);
  for (int i = 0; i < 30; ++i) {
    capsule.setHeight(capsule.height());
    capsule.setRadius(capsule.radius());
    capsule.setDirection(capsule.direction());
    capsule.setCenter(capsule.center());
    capsule.setFriction(capsule.friction());
    capsule.setBounciness(capsule.bounciness());
    // Moves 0.1 m a step, set before the step so that the physics sees the motion. The gap closes
    // after 1.39 m, in the 14th step, which leaves the rest of the 30 for pushing.
    player.transform().setPosition(player.transform().position() + Vector3{kSpeed * kStep, 0, 0});
    test.step();
  }
  EXPECT_GE(body.velocity().x, kSpeed * 0.99f);
}

TEST_F(CollisionTest, ACapsuleLyingOnTheGroundRestsOnBothEnds) {
  auto& groundListener = ground().addComponent<Listener>();
  GameObject& log = place("Log", {0, 1, 0});
  log.addComponent<CapsuleCollider>(0.2f, 2.0f, CapsuleCollider::Axis::X);
  Rigidbody& body = log.addComponent<Rigidbody>();
  test.step(100);

  ASSERT_EQ(groundListener.count("contact-enter Log"), 1);
  const Contact& landing = groundListener.enters.front();
  // Also guards the indexing below. The straight part of the capsule is its height less a radius
  // at each end: half of it is 1 - 0.2 = 0.8, hence points at x = -0.8 and 0.8.
  ASSERT_EQ(landing.contacts.size(), 2u) << "one point under each end of the straight part";
  EXPECT_NEAR(std::min(landing.contacts[0].point.x, landing.contacts[1].point.x), -0.8f, 1e-3f);
  EXPECT_NEAR(std::max(landing.contacts[0].point.x, landing.contacts[1].point.x), 0.8f, 1e-3f);
  for (const auto& point : landing.contacts) EXPECT_NEAR(point.normal.y, -1.0f, 1e-4f) << "toward the ground";
  EXPECT_NEAR(body.transform().position().y, 0.2f, 0.01f);
  EXPECT_LT(engine::Quaternion::angle(body.transform().rotation(), engine::Quaternion::identity()), 0.5f)
      << "it lies still instead of tipping";
}

TEST_F(CollisionTest, ASleepingBallFallsWhenItsSupportGoes) {
  GameObject& shelf = place("Shelf", {0, 1, 0});
  shelf.addComponent<BoxCollider>(Vector3{1, 0.2f, 1});
  Rigidbody& body = *ball("Ball", {0, 1.2f, 0}).getComponent<Rigidbody>();
  test.step(200);
  // The ball has to be asleep first, or the test would show nothing about waking. Its support then
  // vanishes without anything touching it, and it still has to fall.
  ASSERT_TRUE(body.isSleeping());
  shelf.getComponent<BoxCollider>()->setEnabled(false);
  test.step(20);
  EXPECT_LT(body.transform().position().y, 1.0f);
}

TEST_F(CollisionTest, AClonedBallSimulatesOnItsOwn) {
  ground();
  GameObject& original = ball("Ball", {0, 1, 0});
  GameObject& copy = test.world().clone(original, {2, 3, 0}, engine::Quaternion::identity());
  // A few steps with both balls alive, then the original goes while the copy is still in the air.
  // If the two shared a body or a shape, the copy would not land properly.
  test.step(5);
  test.world().destroy(original);
  test.step(200);
  EXPECT_NEAR(copy.transform().position().y, 0.11f, 0.01f) << "the copy fell and landed";
  const auto hit = physics().raycast({2, 5, 0}, Vector3::down());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.get(), copy.getComponent<SphereCollider>());
  // The ray ends at y = 0.5, so it can't reach the ground and report that instead. The original
  // was destroyed shortly after starting at y = 1, so a shape left behind there would lie in its
  // path.
  EXPECT_FALSE(physics().raycast({0, 5, 0}, Vector3::down(), 4.5f)) << "the original's shape went with it";
}

}  // namespace
}  // namespace physics_test
