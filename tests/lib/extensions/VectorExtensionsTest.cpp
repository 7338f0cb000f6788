/*
 * Checks vector helpers: axis picking, distances to a line, copies with one component changed,
 * random points, text forms, turning a transform, and the size of a camera's view in units. Most
 * tests are pure arithmetic; those using transforms or cameras create a TestWorld to own the
 * objects. Results of rotations go through expectNear, since they carry rounding errors, while
 * plain copies are compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "lib/extensions/VectorExtensions.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;

// Compares component by component, so a failure shows which axis is off.
void expectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(VectorExtensionsTest, MostSignificantAxisKeepsTheLargestComponentOnItsAxis) {
  // Size is judged without the sign, but the sign is kept: -4 beats 2 and stays -4. On a tie the
  // later axis wins, so {2, 2, 1} keeps y and {2, 1, 2} keeps z.
  const std::vector<std::pair<Vector3, Vector3>> cases{{{3, -1, 2}, {3, 0, 0}},
                                                       {{1, -4, 2}, {0, -4, 0}},
                                                       {{1, 1, -5}, {0, 0, -5}},
                                                       {{2, 2, 1}, {0, 2, 0}},
                                                       {{2, 1, 2}, {0, 0, 2}}};
  for (const auto& [v, expected] : cases) EXPECT_EQ(lib::MostSignificantAxis(v), expected);
}

TEST(VectorExtensionsTest, DistanceToAnInfiniteLine) {
  float t = 0;
  Vector3 closest;
  // t counts lengths of the segment from a to b: the point lies over x = 3 and the segment is 1
  // long, so t is 3. t and closest are outputs.
  EXPECT_FLOAT_EQ(lib::DistanceToLine({3, 2, 0}, {0, 0, 0}, {1, 0, 0}, t, closest), 2.0f);
  EXPECT_FLOAT_EQ(t, 3.0f) << "beyond b: not clamped";
  expectNear(closest, {3, 0, 0});
  // The third argument is a direction, not a second point. From {2, 0, 0} along z the nearest
  // point is the start, so t is 0 and the distance is the root of 1 + 1.
  EXPECT_FLOAT_EQ(lib::DistanceToLinePrecalc({1, 1, 0}, {2, 0, 0}, {0, 0, 2}, t, closest), std::sqrt(2.0f));
  EXPECT_FLOAT_EQ(t, 0.0f);

  // With a equal to b there is no direction to divide by; the distance is the root of 9 + 16, and
  // t is 0.
  EXPECT_FLOAT_EQ(lib::DistanceToLine({0, 3, 4}, {0, 0, 0}, {0, 0, 0}, t, closest), 5.0f)
      << "a line of one point measures to that point";
  EXPECT_FLOAT_EQ(t, 0.0f);
}

TEST(VectorExtensionsTest, ComponentCopiesSwapsAndRectangles) {
  EXPECT_EQ(lib::WithY(Vector3{1, 2, 3}, 9), (Vector3{1, 9, 3}));
  EXPECT_EQ(lib::WithX(engine::Vector2{1, 2}, 5), (engine::Vector2{5, 2}));
  EXPECT_EQ(lib::SwapXZ(Vector3{1, 2, 3}), (Vector3{3, 2, 1}));
  EXPECT_EQ(lib::SwapYZ(Vector3{1, 2, 3}), (Vector3{1, 3, 2}));
  EXPECT_EQ(lib::WithX(engine::Rect{1, 2, 3, 4}, 7), (engine::Rect{7, 2, 3, 4}));
  EXPECT_EQ(lib::WithHeight(engine::Rect{1, 2, 3, 4}, 7), (engine::Rect{1, 2, 3, 7}));
  // A quarter turn about y takes +x to -z, which fixes the sense of rotation.
  expectNear(lib::Rotate({1, 0, 0}, {0, 90, 0}), {0, 0, -1});
  const auto largest = [](const std::vector<float>& values) {
    return *std::max_element(values.begin(), values.end());
  };
  // The function runs once per axis on that axis's values: x sees 1 and 3, y sees 5 and 0, z sees
  // -2 and -1.
  EXPECT_EQ(lib::Multiop(largest, {{1, 5, -2}, {3, 0, -1}}), (Vector3{3, 5, -1}));
}

TEST(VectorExtensionsTest, RandomPointsStayInTheirBox) {
  // The box is flat in z, so each point must have z at the centre, -5, and contains has to accept
  // points on the boundary.
  const engine::Bounds box{{10, 0, -5}, {1, 2, 0}};
  // The points are random, so one draw would prove little; a hundred make a stray point likely to
  // show.
  for (int i = 0; i < 100; ++i) {
    const Vector3 p = lib::RandomInteriorPoint(box);
    EXPECT_TRUE(box.contains(p));
    EXPECT_FLOAT_EQ(p.z, -5.0f);
  }
}

TEST(VectorExtensionsTest, TextForms) {
  EXPECT_EQ(lib::ToDetailString({1, 0.5f, -2}), "1, 0.5, -2");
  EXPECT_EQ(lib::ToPrettyString({1, 0.25f, -2}, "pos", 2), "pos=(1.00, 0.25, -2.00)");
  // An empty label also drops the equals sign, and with no decimals 0.25 is written as 0.
  EXPECT_EQ(lib::ToPrettyString({1, 0.25f, -2}, "", 0), "(1, 0, -2)");
}

TEST(VectorExtensionsTest, TurningAnAxisOntoADirection) {
  testing_support::TestWorld test;
  engine::Transform& t = test.create().transform();
  lib::LookRightAt(t, {0, 1, 0});
  expectNear(t.right(), {0, 1, 0});
  // This turn starts from the orientation left by LookRightAt, not from the identity.
  lib::LookUpAt(t, {0, 0, 1});
  expectNear(t.up(), {0, 0, 1});
}

TEST(VectorExtensionsTest, UnitSizesOfAnOrthographicCamera) {
  testing_support::TestWorld test;
  // The aspect ratio is 2, which is what makes the width below twice the height.
  engine::Screen::setSize(800, 400);
  auto& camera = test.create().addComponent<engine::Camera>();
  // A new camera is in perspective, where a view has no single height in units, so the answer is
  // 0.
  EXPECT_FLOAT_EQ(lib::UnitHeight(camera), 0.0f) << "perspective";
  camera.setOrthographic(true);
  camera.setOrthographicSize(3);
  // The orthographic size is half the height: 2 * 3 = 6, and 6 * 800 / 400 = 12 for the width.
  EXPECT_FLOAT_EQ(lib::UnitHeight(camera), 6.0f);
  EXPECT_FLOAT_EQ(lib::UnitWidth(camera), 12.0f);
  // The screen size is static, so it must be restored for later tests.
  engine::Screen::reset();
}

}  // namespace
