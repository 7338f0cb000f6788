/*
 * Checks the arithmetic that turns anchors, pivot, offsets and canvas scale into a rectangle in
 * screen pixels, with y counted upwards from the bottom. The tests build a small tree of elements
 * and ask one for its rectangle on a given screen size; since that size is passed in, no frame has
 * to be stepped and one element can be measured on several screens. Two table-driven suites cover
 * the placement rules and the canvas scaling rules, and single tests cover offsets, nesting,
 * scale, rotation and the two sets of rules combined.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Canvas;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

// One element in a full-screen canvas and where it must land on two screens.
struct LayoutCase {
  // Also used as the suffix of the generated test's name, so it must be unique in the table and
  // hold only letters, digits and underscores.
  std::string name;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 pivot;
  // Measured in canvas units from the anchor to the element's pivot, not to its corner.
  Vector2 anchoredPosition;
  // Added to the span between the anchors. With both anchors on one point that span is zero and
  // this is the whole size; with the anchors apart, a negative value shrinks the element.
  Vector2 sizeDelta;
  Rect on800x600;
  Rect on1280x720;
};

using RectTransformTest = ui_test::UiTestScene;

// GoogleTest finds this overload by argument type and prints the case's name in failure messages,
// where it would otherwise dump the raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

class LayoutTableTest : public ui_test::UiTestScene, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTableTest, LandsWhereAnchorsPivotAndOffsetsSay) {
  const LayoutCase& c = GetParam();
  engine::GameObject& canvas = makeCanvas();
  RectTransform& rect =
      element(canvas, "Element", c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
  // Measuring one element on both screens shows that the result follows the size passed in and
  // keeps nothing from the first call.
  EXPECT_EQ(rect.computeScreenRect({800, 600}), c.on800x600);
  EXPECT_EQ(rect.computeScreenRect({1280, 720}), c.on1280x720);
}

// Two cases worked through on 800 x 600. CentreAnchorBottomLeftPivot: the anchor is (400, 300),
// plus (10, 20) gives the corner (410, 320), and the size stays 100 x 50.
// PivotShiftsAStretchedElement: the width is the span of 800 less 100, so 700, and the height is 0
// plus 40; the pivot is the top-left corner at y 300, so the bottom edge is at 260.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTableTest,
    ::testing::Values(
        // A point anchor keeps the size; the pivot is what sits at the anchor plus the position.
        LayoutCase{"CentreAnchorCentrePivot",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {100, 50},
                   Rect(350, 275, 100, 50),
                   Rect(590, 335, 100, 50)},
        LayoutCase{"CentreAnchorBottomLeftPivot",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {10, 20},
                   {100, 50},
                   Rect(410, 320, 100, 50),
                   Rect(650, 380, 100, 50)},
        LayoutCase{"BottomLeftCorner",
                   {0, 0},
                   {0, 0},
                   {0, 0},
                   {16, 16},
                   {120, 40},
                   Rect(16, 16, 120, 40),
                   Rect(16, 16, 120, 40)},
        LayoutCase{"TopRightCorner",
                   {1, 1},
                   {1, 1},
                   {1, 1},
                   {-16, -16},
                   {120, 40},
                   Rect(664, 544, 120, 40),
                   Rect(1144, 664, 120, 40)},
        LayoutCase{"TopLeftPivotAtTopLeftCorner",
                   {0, 1},
                   {0, 1},
                   {0, 1},
                   {8, -8},
                   {60, 30},
                   Rect(8, 562, 60, 30),
                   Rect(8, 682, 60, 30)},
        // Anchors apart stretch: the size is the span plus sizeDelta, the offsets inset the edges.
        LayoutCase{"FullStretchInsetBy10",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {0, 0},
                   {-20, -20},
                   Rect(10, 10, 780, 580),
                   Rect(10, 10, 1260, 700)},
        LayoutCase{"BottomBarStretchedAcross",
                   {0, 0},
                   {1, 0},
                   {0.5f, 0},
                   {0, 5},
                   {0, 50},
                   Rect(0, 5, 800, 50),
                   Rect(0, 5, 1280, 50)},
        LayoutCase{"RightColumnQuarter",
                   {0.75f, 0},
                   {1, 1},
                   {1, 0.5f},
                   {0, 0},
                   {0, 0},
                   Rect(600, 0, 200, 600),
                   Rect(960, 0, 320, 720)},
        LayoutCase{"PivotShiftsAStretchedElement",
                   {0, 0.5f},
                   {1, 0.5f},
                   {0, 1},
                   {0, 0},
                   {-100, 40},
                   Rect(0, 260, 700, 40),
                   Rect(0, 320, 1180, 40)}),
    [](const auto& c) { return c.param.name; });

TEST_F(RectTransformTest, AButtonAnchoredToACornerStaysInTheCorner) {
  engine::GameObject& canvas = makeCanvas();
  // Anchor and pivot are both the bottom-right corner, so the -10 is the gap between the element's
  // right edge and the screen's: at width 800 the right edge is at 790.
  RectTransform& corner = element(canvas, "Pause", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {64, 64});
  // The third screen is taller than it is wide, so the corner is also tried in portrait.
  for (const Vector2 screen : {Vector2{800, 600}, Vector2{1280, 720}, Vector2{480, 800}}) {
    const Rect r = corner.computeScreenRect(screen);
    EXPECT_EQ(r.xMax(), screen.x - 10) << "screen " << screen.x << " x " << screen.y;
    EXPECT_EQ(r.yMin(), 10);
    EXPECT_EQ(r.size(), Vector2(64, 64));
  }
}

TEST_F(RectTransformTest, OffsetsAndAnchoredPositionAreTwoViewsOfOnePlacement) {
  engine::GameObject& canvas = makeCanvas();
  // The pivot is deliberately off centre, so a mistake in weighing the offsets by the pivot would
  // not cancel out.
  RectTransform& rect = element(canvas, "Panel", {0, 0}, {1, 1}, {0.25f, 0.75f}, {0, 0}, {0, 0});
  rect.setOffsetMin({20, 30});
  rect.setOffsetMax({-40, -50});
  EXPECT_EQ(rect.offsetMin(), Vector2(20, 30));
  EXPECT_EQ(rect.offsetMax(), Vector2(-40, -50));
  // The size delta is the upper offset less the lower one: -40 - 20 = -60 and -50 - 30 = -80. On
  // 800 x 600 that leaves 740 x 520.
  EXPECT_EQ(rect.sizeDelta(), Vector2(-60, -80));
  EXPECT_EQ(rect.computeScreenRect({800, 600}), Rect(20, 30, 740, 520));
  rect.setPivot({0.5f, 0.5f});
  // Only the size is compared, as the promise tested here is about the size and not about where
  // the rectangle ends up.
  EXPECT_EQ(rect.computeScreenRect({800, 600}).size(), Vector2(740, 520)) << "a new pivot keeps the size";
}

TEST_F(RectTransformTest, ChildrenLayOutInTheirParentsRectangleAndScaleAboutThePivot) {
  engine::GameObject& canvas = makeCanvas();
  RectTransform& panel = element(canvas, "Panel", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
  engine::GameObject& panelObject = panel.gameObject();
  RectTransform& child = element(panelObject, "Child", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 20});
  // The panel spans 100 to 300 by 100 to 200. The child's top-right corner sits on the panel's, so
  // it starts at 300 - 50 = 250 and 200 - 20 = 180.
  EXPECT_EQ(child.computeScreenRect({800, 600}), Rect(250, 180, 50, 20));

  // Doubling the panel about its bottom-left pivot doubles the child's distance from there too.
  panelObject.transform().setLocalScale({2, 2, 1});
  EXPECT_EQ(panel.computeScreenRect({800, 600}), Rect(100, 100, 400, 200));
  // The panel's top-right corner is now (500, 300) and the child measures 100 x 40, which puts its
  // lower corner at (400, 260).
  EXPECT_EQ(child.computeScreenRect({800, 600}), Rect(400, 260, 100, 40));

  // A plain object in between passes its parent's rectangle through.
  engine::GameObject& group = test.create("Group");
  group.transform().setParent(&panelObject.transform(), false);
  // The child now hangs two levels below the panel, and the unchanged result shows that both the
  // rectangle and the doubled scale get through the group.
  child.transform().setParent(&group.transform(), false);
  EXPECT_EQ(child.computeScreenRect({800, 600}), Rect(400, 260, 100, 40));
}

TEST_F(RectTransformTest, ARotatedElementsBoundsTurnAboutItsPivot) {
  engine::GameObject& canvas = makeCanvas();
  RectTransform& bar = element(canvas, "Bar", {0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 300}, {100, 20});
  // Unrotated, the bar spans 350 to 450 by 290 to 310. A quarter turn about its centre swaps width
  // and height, giving 390 to 410 by 250 to 350.
  bar.transform().setLocalEulerAngles({0, 0, 90});
  const Rect r = bar.computeScreenRect({800, 600});
  // Compared with a tolerance, since the sine and cosine of a right angle are not exact in
  // floating point.
  EXPECT_NEAR(r.x, 390, 1e-3);
  EXPECT_NEAR(r.y, 250, 1e-3);
  EXPECT_NEAR(r.width, 20, 1e-3);
  EXPECT_NEAR(r.height, 100, 1e-3);
}

// A canvas scaling rule and the pixels per canvas unit it gives on two screens.
struct ScaleCase {
  std::string name;
  Canvas::ScaleMode mode;
  Canvas::MatchMode match;
  // The weight between the two fits: 0 follows the width, 1 the height. The Expand and Shrink
  // cases leave it at 0 and still differ from MatchWidth, so it does not decide those modes.
  float matchWidthOrHeight;
  float on1600x600;
  float on400x1200;
};

// Does for the scale table what the overload above does for the layout table.
void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << c.name;
}

class CanvasScaleTest : public ui_test::UiTestScene, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, ReferenceResolutionFitsTheScreenAsTheModeSays) {
  const ScaleCase& c = GetParam();
  Canvas& canvas = *makeCanvas().getComponent<Canvas>();
  canvas.setScaleMode(c.mode);
  canvas.setMatchMode(c.match);
  canvas.setMatchWidthOrHeight(c.matchWidthOrHeight);
  // Against 800 x 600, the screen of 1600 x 600 fits 2 by width and 1 by height, and 400 x 1200
  // fits 0.5 and 2. Expand takes the smaller fit, so 1 and 0.5; Shrink takes the larger, so 2 and
  // 2. The halfway case is the square root of their product: 1.414 and 1.
  canvas.setReferenceResolution({800, 600});
  // The tolerance is for the halfway case, whose result is an irrational number.
  EXPECT_NEAR(canvas.scaleFor({1600, 600}), c.on1600x600, 1e-5f);
  EXPECT_NEAR(canvas.scaleFor({400, 1200}), c.on400x1200, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CanvasScaleTest,
    ::testing::Values(ScaleCase{"ConstantPixelSize", Canvas::ScaleMode::ConstantPixelSize,
                                Canvas::MatchMode::MatchWidthOrHeight, 0.0f, 1.0f, 1.0f},
                      ScaleCase{"MatchWidth", Canvas::ScaleMode::ScaleWithScreenSize,
                                Canvas::MatchMode::MatchWidthOrHeight, 0.0f, 2.0f, 0.5f},
                      ScaleCase{"MatchHeight", Canvas::ScaleMode::ScaleWithScreenSize,
                                Canvas::MatchMode::MatchWidthOrHeight, 1.0f, 1.0f, 2.0f},
                      // Halfway in log space: the geometric mean of the two fits.
                      ScaleCase{"MatchHalfway", Canvas::ScaleMode::ScaleWithScreenSize,
                                Canvas::MatchMode::MatchWidthOrHeight, 0.5f, 1.41421356f, 1.0f},
                      ScaleCase{"Expand", Canvas::ScaleMode::ScaleWithScreenSize, Canvas::MatchMode::Expand,
                                0.0f, 1.0f, 0.5f},
                      ScaleCase{"Shrink", Canvas::ScaleMode::ScaleWithScreenSize, Canvas::MatchMode::Shrink,
                                0.0f, 2.0f, 2.0f}),
    [](const auto& c) { return c.param.name; });

TEST_F(RectTransformTest, AScaledCanvasLaysOutInReferenceUnits) {
  engine::GameObject& canvasObject = makeCanvas();
  Canvas& canvas = *canvasObject.getComponent<Canvas>();
  canvas.setScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
  canvas.setReferenceResolution({800, 600});
  // The weight of 1 picks the height's fit of 1200 / 600 = 2 over the width's 1.5.
  canvas.setMatchWidthOrHeight(1.0f);
  RectTransform& stick = element(canvasObject, "Stick", {0, 0}, {0, 0}, {0, 0}, {20, 20}, {150, 150});
  RectTransform& corner = element(canvasObject, "Corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50});
  // 1200 x 1200: twice the reference height, so two pixels per unit; the canvas is 600 units wide.
  EXPECT_EQ(stick.computeScreenRect({1200, 1200}), Rect(40, 40, 300, 300));
  // The corner element measures 200 x 100 pixels after scaling, so it starts at 1200 - 200 = 1000
  // and 1200 - 100 = 1100. Its anchor has to use the scaled canvas width of 600 units, not the
  // reference 800, or it would end up past the screen's right edge.
  EXPECT_EQ(corner.computeScreenRect({1200, 1200}), Rect(1000, 1100, 200, 100));
}

}  // namespace
