/*
 * Exercises debug lines that stay registered until removed, and the arrow geometry drawn with
 * them. Registering a line creates a "Line Drawer" object in the world, which draws the registered
 * segments again on each frame. The segment list is static, so it outlives a test's world and has
 * to be cleared between tests. Arrows are checked through a plain callback first, then as
 * registered segments.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DebugLines.h"
#include "lib/debug/ArrowDrawing.h"
#include "lib/debug/PersistentDebugLine.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;
using lib::PersistentDebugLine;

float degreesBetween(Vector3 a, Vector3 b) {
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN, so it
  // is clamped first.
  return std::acos(std::clamp(Vector3::dot(a.normalized(), b.normalized()), -1.0f, 1.0f)) * 180.0f /
         3.14159265f;
}

class DebugLinesTest : public ::testing::Test {
 protected:
  // Both lists are shared by the whole process; lines left here would upset the exact counts in
  // the next test.
  void TearDown() override {
    PersistentDebugLine::Clear();
    engine::DebugLines::clear();
  }
  testing_support::TestWorld test;
};

TEST_F(DebugLinesTest, LinesMakeTheirHostAndStayDrawnUntilRemoved) {
  const auto line = PersistentDebugLine::RegisterLine({0, 0, 0}, {1, 0, 0}, engine::Color::red());
  ASSERT_NE(test.world().find("Line Drawer"), nullptr);
  ASSERT_EQ(PersistentDebugLine::segments().size(), 1u);
  EXPECT_EQ(PersistentDebugLine::segments()[0], line);

  const auto box = PersistentDebugLine::RegisterBounds(engine::Bounds::fromMinMax({0, 0, 0}, {1, 2, 3}));
  EXPECT_EQ(box[0]->from, (Vector3{0, 0, 0}));
  EXPECT_EQ(box[0]->to, (Vector3{1, 0, 0}));
  // The first line of the box starts at the minimum corner along x, the last at the maximum corner
  // back along z.
  EXPECT_EQ(box[5]->from, (Vector3{1, 2, 3}));
  EXPECT_EQ(box[5]->to, (Vector3{1, 2, 0}));

  test.step(3);
  const long long frame = test.time().frameCount();
  EXPECT_EQ(engine::DebugLines::visible(test.time().time(), frame).size(), 7u) << "drawn every frame";

  // Seven segments less the line and box[2] leave five; the unregistered third handle is ignored.
  // Order is kept, so box[1] moves from index 2 to 1.
  PersistentDebugLine::UnregisterLine({line, box[2], std::make_shared<PersistentDebugLine::Segment>()});
  EXPECT_EQ(PersistentDebugLine::segments().size(), 5u);
  EXPECT_EQ(PersistentDebugLine::segments()[1], box[1]);
}

TEST_F(DebugLinesTest, LinesRegisteredWhileAHostIsMadeInASceneBuildStayAndOldOnesGo) {
  PersistentDebugLine::RegisterLine({0, 0, 0}, {1, 0, 0});
  test.world().destroy(*test.world().find("Line Drawer"));
  test.step();
  PersistentDebugLine::Handle built;
  // The host's component wakes when the build ends, after the line is registered.
  test.world().createTogether([&] { built = PersistentDebugLine::RegisterLine({0, 0, 0}, {0, 1, 0}); });
  ASSERT_EQ(PersistentDebugLine::segments().size(), 1u) << "the line of the old host is gone";
  EXPECT_EQ(PersistentDebugLine::segments()[0], built);
}

TEST_F(DebugLinesTest, ArrowsHaveAShaftAndAnEvenHeadOfLinesBackFromTheTip) {
  struct Case {
    const char* name;
    Vector3 to;
    int corners;
    std::size_t lines;
  };
  for (const Case& c : {Case{"level", {5, 0, 0}, 12, 13}, Case{"straight up", {0, 5, 0}, 12, 13},
                        Case{"two corners asked", {0, 0, 5}, 2, 3}, Case{"none asked", {0, 0, 5}, 0, 3}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<Vector3, Vector3>> lines;
    lib::GUIUtils::DrawArrow(
        {0, 0, 0}, c.to, [&](Vector3 a, Vector3 b) { lines.emplace_back(a, b); }, 1.0f, 15.0f, c.corners);
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines[0].second, c.to) << "the shaft first";
    // The sideways parts of evenly spaced head lines cancel, so their sum lies along the shaft; a
    // lopsided head would tilt it.
    Vector3 spread{};
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const Vector3 head = lines[i].second - lines[i].first;
      EXPECT_NEAR(head.magnitude(), 1.0f, 1e-4f);
      EXPECT_NEAR(degreesBetween(head, -c.to), 15.0f, 0.01f) << "points back at the cap angle";
      spread += head;
    }
    EXPECT_NEAR(degreesBetween(spread, -c.to), 0.0f, 0.05f) << "spread evenly around the shaft";
  }

  // Without a head size given, a shaft of 5 gets head lines of length 1. Index 12, the last of 1 +
  // 12 segments, shows that the colour reaches the head too.
  PersistentDebugLine::RegisterArrow({0, 0, 0}, {5, 0, 0}, engine::Color::green());
  ASSERT_EQ(PersistentDebugLine::segments().size(), 13u);
  EXPECT_NEAR((PersistentDebugLine::segments()[4]->to - PersistentDebugLine::segments()[4]->from).magnitude(),
              1.0f, 1e-4f)
      << "a head a fifth of the shaft";
  EXPECT_EQ(PersistentDebugLine::segments()[12]->color, engine::Color::green());
}

}  // namespace
