/*
 * Builds small scenes, advances them in steps of 0.02 s and compares velocities, positions and
 * sleep state with values worked out by hand. Tests queue forces or change settings between steps,
 * call test.step(), then read the outcome from the Rigidbody or from the transform it writes to.
 * Setters and forces differ in timing: a set velocity can be read at once, while a queued force
 * shows only after the next step. The last test needs no fixture: it runs one busy scene twice, in
 * a new world each time, and compares the recorded positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/physics/ConstantForce.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/VectorNear.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Quaternion;
using engine::RigidbodyConstraints;

class RigidbodyTest : public PhysicsFixture {
 protected:
  // A ball floating free: no gravity, no drag, so only what a test does moves it.
  Rigidbody& freeBall(float mass, float radius = 0.5f) {
    // Linear drag is left at its default, and the expected values hold only while that default is
    // zero. The spin cap is raised to 1000 so that the default of 7 cannot clip a result.
    Rigidbody& body = *ball("Ball", {0, 10, 0}, radius, mass).getComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setAngularDrag(0.0f);
    body.setMaxAngularVelocity(1000.0f);
    return body;
  }
};

using testing_support::expectNear;

// The force table and the torque table share this row. In the torque table push turns about y, and
// expectedChange is the angular velocity gained about y.
struct ModeCase {
  const char* name;
  ForceMode mode;
  float mass;
  float push;
  // Expected change of velocity along x after one step of 0.02 s.
  float expectedChange;
};

TEST_F(RigidbodyTest, EachForceModeChangesVelocityAsItsFormulaSaysInOneStep) {
  // Force gives 4000 / 0.45 * 0.02, about 177.8 m/s, and acceleration 4 * 0.02 = 0.08 whatever the
  // mass. Impulse gives 4 / 2 = 2, and velocity change the full 4.
  const ModeCase cases[] = {
      {"force: the shot of 4000 on a 0.45 kg ball", ForceMode::Force, 0.45f, 4000.0f,
       4000.0f / 0.45f * 0.02f},
      {"acceleration ignores the mass", ForceMode::Acceleration, 2.0f, 4.0f, 4.0f * 0.02f},
      {"impulse", ForceMode::Impulse, 2.0f, 4.0f, 4.0f / 2.0f},
      {"velocity change ignores the mass", ForceMode::VelocityChange, 2.0f, 4.0f, 4.0f},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody& body = freeBall(c.mass);
    body.setVelocity({1, 0, 0});
    body.addForce({c.push, 0, 0}, c.mode);
    EXPECT_EQ(body.velocity().x, 1.0f) << "a force acts on the next step, not at once";
    test.step();
    // The tolerance grows with the speed, because float rounding does too: about 0.18 at 178.8
    // m/s, but 0.001 at 1.08 m/s.
    EXPECT_NEAR(body.velocity().x, 1.0f + c.expectedChange, 1e-3f * (1.0f + c.expectedChange));
    EXPECT_NEAR(body.position().x, (1.0f + c.expectedChange) * kStep, 1e-4f * (1.0f + c.expectedChange))
        << "the step moves the body by its new velocity";
    // Nothing is queued before this step, so a force that stayed in effect would add its change a
    // second time.
    test.step();
    EXPECT_NEAR(body.velocity().x, 1.0f + c.expectedChange, 1e-3f * (1.0f + c.expectedChange))
        << "a force lasts one step only";
    // Each case puts its ball at the same spot, so the old one is removed and a step run before
    // the next is made. Two overlapping balls would push each other and spoil the numbers.
    test.world().destroy(body.gameObject());
    test.step();
  }
}

TEST_F(RigidbodyTest, EachTorqueModeChangesAngularVelocityThroughTheBallsInertia) {
  // A solid ball of 2 kg and radius 0.5 m: I = 2/5 m r^2 = 0.2.
  const float inertia = 0.2f;
  // The four rows expect 0.01, 0.002, 0.5 and 0.1 rad/s. The inertia holds only for 2 kg and
  // freeBall's default radius, so changing either means working it out again.
  const ModeCase cases[] = {
      {"torque", ForceMode::Force, 2.0f, 0.1f, 0.1f / inertia * 0.02f},
      {"angular acceleration", ForceMode::Acceleration, 2.0f, 0.1f, 0.1f * 0.02f},
      {"angular impulse", ForceMode::Impulse, 2.0f, 0.1f, 0.1f / inertia},
      {"angular velocity change", ForceMode::VelocityChange, 2.0f, 0.1f, 0.1f},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody& body = freeBall(c.mass);
    body.addTorque({0, c.push, 0}, c.mode);
    test.step();
    // The whole vector is compared, so spin leaking into x or z fails as well.
    expectNear(body.angularVelocity(), {0, c.expectedChange, 0}, 1e-3f * c.expectedChange);
    test.world().destroy(body.gameObject());
    test.step();
  }
}

TEST_F(RigidbodyTest, RelativeForcesActInTheBodysOwnAxes) {
  Rigidbody& body = freeBall(1.0f);
  // A quarter turn about y carries the body's own z axis onto world x. Both pushes along local z
  // must therefore come out along world x; taken in world axes they would stay on z.
  body.setRotation(Quaternion::euler(0, 90, 0));
  body.addRelativeForce({0, 0, 2}, ForceMode::VelocityChange);
  body.addRelativeTorque({0, 0, 3}, ForceMode::VelocityChange);
  test.step();
  expectNear(body.velocity(), {2, 0, 0}, 1e-4f);
  expectNear(body.angularVelocity(), {3, 0, 0}, 1e-4f);
}

TEST_F(RigidbodyTest, ConstantForceAcceleratesAsForceOverMass) {
  Rigidbody& body = freeBall(1.5f);
  auto& push = body.gameObject().addComponent<engine::ConstantForce>();
  push.force = {3, 0, 0};
  test.step(50);
  // a = F / m = 2 m/s^2 for 50 steps of 0.02 s; semi-implicit Euler moves by v after each step.
  EXPECT_NEAR(body.velocity().x, 2.0f * 50 * kStep, 1e-4f);
  // The sum 1 + 2 + ... + 50 is 1275, so the ball travels 2 * 0.0004 * 1275 = 1.02 m. The
  // continuous formula would give 1.00 m, which the tolerance tells apart.
  EXPECT_NEAR(body.position().x, 2.0f * kStep * kStep * (50 * 51 / 2), 1e-3f);
  // Ten more pushes would raise the speed from 2 to 2.4 m/s, so a force that was still acting
  // would show.
  push.setEnabled(false);
  test.step(10);
  EXPECT_NEAR(body.velocity().x, 2.0f, 1e-4f) << "a disabled constant force pushes no more";
}

TEST_F(RigidbodyTest, GravityPullsUnlessSwitchedOff) {
  Rigidbody& falling = *ball("Falling", {0, 10, 0}).getComponent<Rigidbody>();
  Rigidbody& floating = *ball("Floating", {5, 10, 0}).getComponent<Rigidbody>();
  floating.setUseGravity(false);
  // One second of falling: the speed reaches 9.81 m/s and the drop is 9.81 * 0.0004 * 1275, about
  // 5.0 m, which ends near y = 5.
  test.step(50);
  EXPECT_NEAR(falling.velocity().y, -9.81f, 1e-3f);
  EXPECT_NEAR(falling.transform().position().y, 10.0f - 9.81f * kStep * kStep * (50 * 51 / 2), 1e-3f)
      << "the dynamic body writes its pose back to its transform";
  EXPECT_EQ(floating.velocity(), Vector3::zero());
  EXPECT_EQ(floating.transform().position(), (Vector3{5, 10, 0}));
}

TEST_F(RigidbodyTest, DragDampsVelocityByOneOverOnePlusDragTimesStep) {
  Rigidbody& body = freeBall(1.0f);
  body.setDrag(2.0f);
  body.setAngularDrag(3.0f);
  body.setVelocity({10, 0, 0});
  body.setAngularVelocity({0, 5, 0});
  test.step(2);
  // The divisor is squared because two steps ran: 10 / 1.04^2 is about 9.246 and 5 / 1.06^2 about
  // 4.450.
  EXPECT_NEAR(body.velocity().x, 10.0f / std::pow(1.0f + 2.0f * kStep, 2.0f), 1e-4f);
  EXPECT_NEAR(body.angularVelocity().y, 5.0f / std::pow(1.0f + 3.0f * kStep, 2.0f), 1e-4f);
}

TEST_F(RigidbodyTest, AngularSpeedIsCappedAtSevenUnlessTheCapIsRaised) {
  Rigidbody& capped = *ball("Capped", {0, 10, 0}).getComponent<Rigidbody>();
  Rigidbody& raised = *ball("Raised", {5, 10, 0}).getComponent<Rigidbody>();
  raised.setMaxAngularVelocity(20.0f);
  EXPECT_EQ(capped.maxAngularVelocity(), 7.0f);
  // The torque's x and z parts are in the ratio 3 to 4, so its axis is (0.6, 0, 0.8). It is large
  // enough to drive both bodies past their caps in one step.
  for (Rigidbody* body : {&capped, &raised}) body->addTorque({3e6f, 0, 4e6f});
  test.step();
  EXPECT_NEAR(capped.angularVelocity().magnitude(), 7.0f, 1e-3f);
  EXPECT_NEAR(raised.angularVelocity().magnitude(), 20.0f, 1e-3f);
  // The cap shortens the spin without turning its axis.
  expectNear(capped.angularVelocity().normalized(), {0.6f, 0, 0.8f}, 1e-4f);
}

TEST_F(RigidbodyTest, ConstraintsHoldAgainstGravityTorquesAndSetVelocities) {
  ground();
  Rigidbody& body = *ball("Held", {0, 3, 0}).getComponent<Rigidbody>();
  // Only x and z movement stays free. Gravity and the upward 5 m/s act on the frozen y, and the
  // torque on the frozen rotation, so those results are compared exactly, while x advances 20 *
  // 0.02 = 0.4 m.
  body.setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  body.setVelocity({1, 5, 0});
  body.addTorque({0, 100, 0}, ForceMode::Impulse);
  test.step(20);
  EXPECT_EQ(body.transform().position().y, 3.0f);
  EXPECT_NEAR(body.transform().position().x, 20 * kStep * 1.0f, 1e-4f) << "free axes still move";
  EXPECT_EQ(body.angularVelocity(), Vector3::zero());
  EXPECT_EQ(body.transform().rotation(), Quaternion::identity());
}

TEST_F(RigidbodyTest, MovingADynamicBodysTransformTeleportsItAndKeepsItsVelocity) {
  Rigidbody& body = freeBall(1.0f);
  body.setVelocity({0, 0, 3});
  test.step();
  // The new position also puts z back to 0, dropping the 0.06 m already travelled. The following
  // step then adds 3 * 0.02 = 0.06 m from the velocity that was kept.
  body.transform().setPosition({7, 1, 0});
  test.step();
  expectNear(body.transform().position(), {7, 1, 3 * kStep}, 1e-5f);
  expectNear(body.velocity(), {0, 0, 3}, 1e-5f);
  body.setPosition({-2, 0, 0});
  EXPECT_EQ(body.position(), (Vector3{-2, 0, 0})) << "setPosition moves the body itself at once";
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndReportsThatVelocity) {
  Rigidbody& body = *kinematicCapsule("Runner", {0, 1, 0}).getComponent<Rigidbody>();
  // A kinematic body ignores forces. Its velocity comes from how far its transform moved: 0.1 m in
  // 0.02 s is 5 m/s.
  body.addForce({1000, 0, 0});
  for (int i = 1; i <= 5; ++i) {
    body.transform().setPosition({0.1f * static_cast<float>(i), 1, 0});
    test.step();
  }
  expectNear(body.transform().position(), {0.5f, 1, 0}, 1e-6f);
  expectNear(body.velocity(), {5, 0, 0}, 1e-4f);
}

TEST_F(RigidbodyTest, ABodyAtRestFallsAsleepAndAPushWakesIt) {
  ground();
  // The ball starts at the height where it rests on the ground, so it has no fall or bounce to
  // lose before it can go to sleep.
  Rigidbody& body = *ball("Ball", {0, 0.11f, 0}).getComponent<Rigidbody>();
  test.step(200);
  EXPECT_TRUE(body.isSleeping());
  body.addForce({0, 0, 0.5f}, ForceMode::Impulse);
  test.step();
  EXPECT_FALSE(body.isSleeping());
  // An impulse of 0.5 exceeds 1 m/s only for a ball lighter than 0.5 kg, so this check depends on
  // the fixture's default mass.
  EXPECT_GT(body.velocity().z, 1.0f);
  // sleep() and wakeUp() take effect at once, with no step in between, and sleep() clears the
  // velocity.
  body.sleep();
  EXPECT_TRUE(body.isSleeping());
  EXPECT_EQ(body.velocity(), Vector3::zero());
  body.wakeUp();
  EXPECT_FALSE(body.isSleeping());
}

TEST_F(RigidbodyTest, TimeScaleZeroFreezesTheSimulation) {
  Rigidbody& body = *ball("Ball", {0, 10, 0}).getComponent<Rigidbody>();
  test.step(10);
  const Vector3 position = body.transform().position();
  const Vector3 velocity = body.velocity();
  // With the scale at 0 the 30 frames pass without a physics step, so position and velocity stay
  // exactly equal and the queued force is neither applied nor lost.
  test.time().setTimeScale(0.0f);
  body.addForce({0, 500, 0});
  test.step(30);
  EXPECT_EQ(body.transform().position(), position);
  EXPECT_EQ(body.velocity(), velocity);
  test.time().setTimeScale(1.0f);
  test.step();
  EXPECT_GT(body.velocity().y, velocity.y) << "the force waited for the next step";
}

TEST_F(RigidbodyTest, ABodyOutOfTheSimulationKeepsItsVelocityForWhenItReturns) {
  Rigidbody& body = freeBall(1.0f);
  body.setVelocity({2, 0, 0});
  test.step();
  body.gameObject().setActive(false);
  EXPECT_EQ(body.velocity(), (Vector3{2, 0, 0}));
  // Set while the object is inactive, this velocity must replace the remembered 2 m/s along x when
  // the body returns.
  body.setVelocity({0, 0, 4});
  body.gameObject().setActive(true);
  test.step();
  EXPECT_EQ(body.velocity(), (Vector3{0, 0, 4}));
}

// Positions of every dynamic body after a busy scene: bounces, spins, a kinematic sweeper, a pile.
TEST_F(RigidbodyTest, SettingsChangedBetweenStepsTakeHoldAtTheNextStep) {
  ground();
  GameObject& object = ball("Ball", {0, 3, 0});
  Rigidbody& body = *object.getComponent<Rigidbody>();
  test.step(5);

  body.setKinematic(true);
  const float heldAt = object.transform().position().y;
  test.step(5);
  EXPECT_EQ(object.transform().position().y, heldAt) << "a kinematic body does not fall";

  body.setKinematic(false);
  test.step(5);
  // Even from rest, five steps of gravity drop the ball 9.81 * 0.0004 * 15, about 0.059 m, which
  // is just over the 0.05 asked for.
  EXPECT_LT(object.transform().position().y, heldAt - 0.05f) << "a dynamic body falls again";

  body.setMass(4.0f);
  // Clears the speed of the fall. The impulse then gives 8 / 4 = 2 m/s along x.
  body.setVelocity({});
  body.addForce({8, 0, 0}, ForceMode::Impulse);
  test.step();
  EXPECT_NEAR(body.velocity().x, 2.0f, 0.05f) << "the impulse meets the new mass";

  body.setConstraints(RigidbodyConstraints::FreezePositionY);
  const float frozenAt = object.transform().position().y;
  test.step(5);
  EXPECT_NEAR(object.transform().position().y, frozenAt, 1e-5f) << "a frozen axis holds";
}

TEST_F(RigidbodyTest, AFloorTurnedTriggerBetweenStepsLetsWhatRestsOnItFall) {
  GameObject& floor = ground();
  GameObject& object = ball("Ball", {0, 0.5f, 0});
  test.step(50);
  // An assertion, because the fall below proves something only if the ball was really resting on
  // the floor.
  ASSERT_NEAR(object.transform().position().y, 0.11f, 0.01f);
  floor.getComponent<BoxCollider>()->setTrigger(true);
  // Thirty steps of free fall cover about 1.8 m, so a ball let through ends well below -0.5.
  test.step(30);
  EXPECT_LT(object.transform().position().y, -0.5f);
}

// Returns x, y and z of the 12 bodies for each of 300 frames, in creation order, 10800 values in
// all. The world is local to the call, so nothing carries over from one run to the next.
std::vector<float> runBusyScene() {
  testing_support::TestWorld test{0.02};
  GameObject& ground = test.create("Ground");
  ground.transform().setPosition({0, -0.5f, 0});
  ground.addComponent<BoxCollider>(Vector3{40, 1, 40}).setBounciness(0.5f);
  GameObject& sweeper = test.create("Sweeper");
  sweeper.addComponent<CapsuleCollider>(0.4f, 2.0f);
  sweeper.addComponent<Rigidbody>().setKinematic(true);
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 12; ++i) {
    GameObject& object = test.create("Body");
    object.transform().setPosition(
        {static_cast<float>(i % 4) * 0.3f, 0.5f + static_cast<float>(i) * 0.45f, 0.1f * i});
    if (i % 2 == 0) {
      object.addComponent<SphereCollider>(0.2f).setBounciness(0.7f);
    } else {
      object.addComponent<BoxCollider>(Vector3{0.4f, 0.3f, 0.5f});
    }
    Rigidbody& body = object.addComponent<Rigidbody>();
    body.setAngularVelocity({0.5f * i, 1, 0});
    bodies.push_back(&body);
  }
  std::vector<float> trace;
  for (int frame = 0; frame < 300; ++frame) {
    // The sweeper crosses from x = -3 to 2.98 during the run, passing the columns the bodies fall
    // in.
    sweeper.transform().setPosition({-3.0f + 0.02f * frame, 1.0f, 0.5f});
    test.step();
    for (Rigidbody* body : bodies) {
      const Vector3 p = body->transform().position();
      trace.insert(trace.end(), {p.x, p.y, p.z});
    }
  }
  return trace;
}

TEST(PhysicsDeterminismTest, TheSameRunTwiceGivesBitIdenticalPositions) {
  const std::vector<float> first = runBusyScene();
  const std::vector<float> second = runBusyScene();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_TRUE(first == second) << "identical runs must not differ in a single bit";
  // One frame fills 12 * 3 = 36 values, so this compares the first body's height in the first and
  // last frames. Without it, two runs in which nothing moved would pass.
  EXPECT_NE(first[1], first[first.size() - 36 + 1]) << "the scene actually moved";
}

}  // namespace
}  // namespace physics_test
