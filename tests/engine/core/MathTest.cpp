/*
 * Checks the conventions and the numeric edge cases of the rotation, vector, transform and matrix
 * code. Expected values are worked out by hand or taken from a second route, such as a product of
 * single-axis rotations or the standard library's fmin and fmax. Rotated results are compared with
 * a tolerance, while results that should come out exact use plain equality. The transform tests
 * are sequences: each change builds on the placement left by the one before, so reordering the
 * steps changes the expected numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"
#include "engine/core/Matrix4.h"
#include "engine/core/Quaternion.h"
#include "tests/support/TestWorld.h"
#include "tests/support/VectorNear.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

using testing_support::expectNear;

TEST(QuaternionTest, WorldConventions) {
  // A positive yaw turns +z toward +x; a positive pitch turns +z downward; a positive roll turns +x toward
  // +y.
  expectNear(Quaternion::euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  expectNear(Quaternion::euler(90, 0, 0) * Vector3::forward(), Vector3::down());
  expectNear(Quaternion::euler(0, 0, 90) * Vector3::right(), Vector3::up());
  // Euler angles apply z, then x, then y.
  const Quaternion composed = Quaternion::euler(30, 40, 50);
  // The rightmost factor acts first: 50 degrees about forward, then 30 about right, then 40 about
  // up.
  const Quaternion manual = Quaternion::angleAxis(40, Vector3::up()) *
                            Quaternion::angleAxis(30, Vector3::right()) *
                            Quaternion::angleAxis(50, Vector3::forward());
  // Compares the angle between the rotations rather than their components, since a quaternion and
  // its negative stand for the same rotation.
  EXPECT_NEAR(Quaternion::angle(composed, manual), 0.0f, 0.05f);
}

TEST(QuaternionTest, EulerRoundTripsAndHelpersAgree) {
  for (const Vector3 e : {Vector3{10, 20, 30}, Vector3{350, 180, 5}, Vector3{45, 270, 0}, Vector3{0, 0, 0}}) {
    const Quaternion q = Quaternion::euler(e);
    // The rebuilt rotation is compared, not the angles, because different triples can describe one
    // rotation; 350 degrees may come back as -10.
    EXPECT_NEAR(Quaternion::angle(Quaternion::euler(q.eulerAngles()), q), 0.0f, 0.05f) << e.x << " " << e.y;
  }
  // The direction is not of unit length, so the rotated forward vector is compared with its
  // normalized form.
  const Quaternion look = Quaternion::lookRotation({1, 0, 1});
  expectNear(look * Vector3::forward(), Vector3{1, 0, 1}.normalized());
  expectNear(look * Vector3::up(), Vector3::up());
  EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::euler(0, 120, 0)), 120.0f, 1e-3f);
  // Halfway between no turn and a yaw of 90 is a yaw of 45.
  const Quaternion half = Quaternion::slerp(Quaternion::identity(), Quaternion::euler(0, 90, 0), 0.5f);
  expectNear(half * Vector3::forward(), Quaternion::euler(0, 45, 0) * Vector3::forward());
  expectNear(Quaternion::fromToRotation(Vector3::forward(), Vector3::up()) * Vector3::forward(),
             Vector3::up());
}

TEST(VectorTest, ConventionsOfInterpolationAndAngles) {
  EXPECT_EQ(engine::mathf::lerp(0, 10, 1.5f), 10.0f) << "lerp clamps";
  EXPECT_EQ(engine::mathf::lerpUnclamped(0, 10, 1.5f), 15.0f);
  // Zero counts as positive, so the result here is not 0.
  EXPECT_EQ(engine::mathf::sign(0.0f), 1.0f);
  // Halves go to the even neighbour: 2.5 goes down to 2 and 3.5 up to 4.
  EXPECT_EQ(engine::mathf::roundHalfEven(2.5f), 2.0f);
  EXPECT_EQ(engine::mathf::roundHalfEven(3.5f), 4.0f);
  EXPECT_EQ(Vector3::moveTowards({0, 0, 0}, {10, 0, 0}, 3), (Vector3{3, 0, 0}));
  // The step of 3 is longer than the distance of 1, so the move stops at the target and does not
  // overshoot.
  EXPECT_EQ(Vector3::moveTowards({0, 0, 0}, {1, 0, 0}, 3), (Vector3{1, 0, 0}));
  EXPECT_NEAR(Vector3::angle({1, 0, 0}, {-1, 0, 0}), 180.0f, 1e-3f);
  // A zero vector has no direction; it comes back as zero instead of NaN from a division by its
  // length.
  EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
  EXPECT_NEAR(Vector3::distance({1, 2, 3}, {4, 6, 3}), 5.0f, 1e-6f);
  // Takes the short way across the wrap: from 350 to 10 is +20, not -340.
  EXPECT_NEAR(engine::mathf::deltaAngle(350, 10), 20.0f, 1e-4f);
}

TEST(VectorTest, MinAndMaxFollowTheLibraryRulesForNanAndInfinities) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float values[] = {-2.5f, -0.0f, 0.0f, 1.0f, 3.0f, inf, -inf, nan};
  // What std::fmin and std::fmax give, in every component (which zero a tie of zeros gives is left open
  // by the library too).
  auto same = [](float actual, float expected) {
    return std::isnan(expected) ? std::isnan(actual) : actual == expected;
  };
  for (const float a : values) {
    for (const float b : values) {
      // The y component gets the operands in the opposite order to x and z. A bare less-than
      // choice gives different answers for (1, NaN) and (NaN, 1), so one of the components would
      // expose it.
      const Vector3 lo = Vector3::min({a, b, a}, {b, a, b});
      const Vector3 hi = Vector3::max({a, b, a}, {b, a, b});
      EXPECT_TRUE(same(lo.x, std::fmin(a, b)) && same(lo.y, std::fmin(b, a)) && same(lo.z, std::fmin(a, b)))
          << "min of " << a << " and " << b;
      EXPECT_TRUE(same(hi.x, std::fmax(a, b)) && same(hi.y, std::fmax(b, a)) && same(hi.z, std::fmax(a, b)))
          << "max of " << a << " and " << b;
    }
  }
}

TEST(TransformTest, HierarchyPlacementAndConversions) {
  testing_support::TestWorld test;
  engine::GameObject& parent = test.create("Parent");
  engine::GameObject& child = test.create("Child");
  parent.transform().setPosition({1, 0, 0});
  parent.transform().setRotation(Quaternion::euler(0, 90, 0));
  parent.transform().setLocalScale({2, 2, 2});
  child.transform().setParent(&parent.transform(), false);
  child.transform().setLocalPosition({0, 0, 1});
  // Scale, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), the yaw of 90 turns it to
  // (2, 0, 0), and the parent's position makes it (3, 0, 0).
  expectNear(child.transform().position(), {3, 0, 0});
  expectNear(child.transform().forward(), Vector3::right());
  expectNear(parent.transform().transformPoint({0, 0, 1}), {3, 0, 0});
  expectNear(parent.transform().inverseTransformPoint({3, 0, 0}), {0, 0, 1});
  // A direction takes the rotation alone: the result has length 1 despite the parent's scale of 2.
  expectNear(parent.transform().transformDirection(Vector3::forward()), Vector3::right());

  // With true the world placement is kept and the local values are recomputed, so the detached
  // child shows the parent's scale of 2 as its own. Attaching it again divides that back to 1.
  child.transform().setParent(nullptr, true);
  expectNear(child.transform().position(), {3, 0, 0});
  expectNear(child.transform().localScale(), {2, 2, 2});
  child.transform().setParent(&parent.transform(), true);
  expectNear(child.transform().localPosition(), {0, 0, 1});
  expectNear(child.transform().localScale(), {1, 1, 1});

  child.transform().setParent(nullptr);
  child.transform().setPosition({0, 0, 0});
  child.transform().lookAt(Vector3{0, 0, -5});
  expectNear(child.transform().forward(), Vector3::back());
  child.transform().rotate({0, 90, 0});
  expectNear(child.transform().forward(), Vector3::left());
  // The child sits at the origin, which is also the pivot, so it turns in place: the yaw of 90
  // takes left to forward.
  child.transform().rotateAround(Vector3::zero(), Vector3::up(), 90);
  expectNear(child.transform().forward(), Vector3::forward());
}

TEST(TransformTest, WorldPlacementsFollowEveryChangeAboveThem) {
  // Each placement is read before the change, so a stale remembered one would show.
  testing_support::TestWorld test;
  engine::Transform& root = test.create("Root").transform();
  engine::Transform& middle = test.create("Middle").transform();
  engine::Transform& leaf = test.create("Leaf").transform();
  engine::Transform& other = test.create("Other").transform();
  middle.setParent(&root, false);
  leaf.setParent(&middle, false);
  middle.setLocalPosition({0, 0, 1});
  leaf.setLocalPosition({0, 0, 1});
  other.setPosition({0, 5, 0});
  expectNear(leaf.position(), {0, 0, 2});

  root.setPosition({10, 0, 0});
  expectNear(leaf.position(), {10, 0, 2});
  root.setRotation(Quaternion::euler(0, 90, 0));
  // The leaf's offset from the root, (0, 0, 2), turns to (2, 0, 0) and is added to x = 10. The
  // scale of 3 set below stretches it to 6, giving 16.
  expectNear(leaf.position(), {12, 0, 0});
  expectNear(leaf.forward(), Vector3::right());
  root.setLocalScale({3, 3, 3});
  expectNear(leaf.lossyScale(), {3, 3, 3});
  expectNear(leaf.position(), {16, 0, 0});
  expectNear(leaf.inverseTransformPoint({16, 0, 0}), Vector3::zero());
  // Cancels the root's yaw of 90 for everything below middle, so the leaf faces forward again.
  middle.rotate({0, -90, 0});
  expectNear(leaf.forward(), Vector3::forward());
  middle.setLocalRotation(Quaternion::identity());
  expectNear(leaf.forward(), Vector3::right());

  // With false the local values stay, so middle lands at (0, 5, 1) and the leaf at (0, 5, 2), free
  // of the old root's rotation and scale.
  middle.setParent(&other, false);
  expectNear(leaf.position(), {0, 5, 2});
  expectNear(leaf.lossyScale(), {1, 1, 1});
  other.translate({1, 0, 0});
  expectNear(leaf.position(), {1, 5, 2});
  leaf.setPosition({0, 0, 0});
  // The world origin seen from middle, which now stands at (1, 5, 1) without rotation or scale.
  expectNear(leaf.localPosition(), {-1, -5, -1});
}

TEST(MatrixTest, InverseUndoesTrs) {
  // Uneven scale combined with a rotation, so transposing the 3x3 part would not invert it; an
  // inverse exists because no scale factor is zero.
  const engine::Matrix4 m = engine::Matrix4::trs({1, 2, 3}, Quaternion::euler(10, 20, 30), {2, 3, 4});
  const Vector3 p{5, -1, 2};
  expectNear(m.inverse().multiplyPoint3x4(m.multiplyPoint3x4(p)), p, 1e-3f);
}

}  // namespace
