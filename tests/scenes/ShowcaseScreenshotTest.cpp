#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/Showcase.h"
#include "tests/engine/render/OffscreenRender.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Texture;
using engine::Vector2;
using render_test::pixelAt;

bool reddish(Color c) {
  return c.r > 0.55f && c.r > 1.8f * c.g && c.r > 1.8f * c.b;
}
bool nearWhite(Color c) {
  return c.r > 0.92f && c.g > 0.92f && c.b > 0.92f;
}
// The button's orange, as lit pixels of it read.
bool orange(Color c) {
  return c.r > 0.85f && c.g > 0.4f && c.g < 0.7f && c.b < 0.35f;
}

int countIn(const Texture& image, engine::Rect area, bool (*test)(Color)) {
  int count = 0;
  for (int y = int(area.yMin()); y < int(area.yMax()); ++y) {
    for (int x = int(area.xMin()); x < int(area.xMax()); ++x) count += test(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

// The Showcase scene drawn offscreen at 1280 x 720.
class ShowcaseScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!render.open(1280, 720)) GTEST_SKIP() << render_test::kNoContext;
    scenes::buildShowcase(render.world());
  }
  GameObject& object(const char* name) {
    GameObject* found = render.world().find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  Vector2 onScreen(engine::Vector3 world) { return engine::Camera::main()->worldToScreenPoint(world).xy(); }

  render_test::OffscreenRender render;
};

TEST_F(ShowcaseScreenshotTest, TheOpaqueCubeShowsItsColourAtItsProjectedCentre) {
  GameObject& cube = object("Cube");
  const Vector2 centre = onScreen(cube.transform().position());
  const Color seen = pixelAt(render.frame(3), centre);
  EXPECT_TRUE(reddish(seen)) << "cube centre at (" << centre.x << ", " << centre.y << ") reads " << seen.r
                             << " " << seen.g << " " << seen.b;
  cube.setActive(false);
  EXPECT_FALSE(reddish(pixelAt(render.frame(), centre))) << "the red came from the cube";
}

TEST_F(ShowcaseScreenshotTest, TheGlassPanelBlendsOverTheCubeBehindIt) {
  GameObject& glass = object("Glass");
  // A point of the glass a little left of its middle, where the cube's front lies behind it.
  const Vector2 point = onScreen(glass.transform().transformPoint({-0.3f, 0, 0}));
  glass.setActive(false);
  const Color bare = pixelAt(render.frame(3), point);
  ASSERT_TRUE(reddish(bare)) << "the cube lies behind the middle of the glass";
  glass.setActive(true);
  const Color through = pixelAt(render.frame(), point);
  const Color tint = glass.getComponent<engine::MeshRenderer>()->sharedMaterial()->color();
  // Blended, not replaced: the cube still shows, pulled towards the glass colour.
  EXPECT_LT(through.r, bare.r);
  EXPECT_GT(through.g, bare.g + 0.1f);
  EXPECT_GT(through.b, bare.b + 0.1f);
  EXPECT_GT(through.r, tint.r * 0.75f) << "an opaque panel would have hidden the cube's red";
}

TEST_F(ShowcaseScreenshotTest, TheTitleAndTheCaptionDrawTheirText) {
  GameObject& title = object("Title");
  const Vector2 centre = onScreen(title.transform().position());
  const engine::Rect titleArea{centre.x - 250, centre.y - 25, 500, 50};
  // The caption panel in the top-left corner, whose heading is white.
  const engine::Rect captionArea{30, 720 - 24 - 50, 300, 45};
  const Texture shown = render.frame(3);
  EXPECT_GT(countIn(shown, titleArea, nearWhite), 2000) << "white 3D text around the title's position";
  EXPECT_GT(countIn(shown, captionArea, nearWhite), 300) << "the canvas heading";

  title.setActive(false);
  object("CaptionText").setActive(false);
  const Texture hidden = render.frame();
  EXPECT_LT(countIn(hidden, titleArea, nearWhite), 20) << "without the text the sky there is not white";
  EXPECT_LT(countIn(hidden, captionArea, nearWhite), 5);
}

TEST_F(ShowcaseScreenshotTest, EveryFeatureOfTheSceneIsInTheFrame) {
  const Texture image = render.frame(30);
  struct Probe {
    const char* object;
    bool (*looks)(Color);
  };
  auto blue = [](Color c) { return c.b > 0.5f && c.b > 1.5f * c.r; };
  auto bright = [](Color c) { return c.r > 0.85f && c.g > 0.7f; };
  const Probe probes[] = {
      {"Sphere", blue},       // Mobile/Diffuse
      {"TrailBall", bright},  // unlit, glowing
  };
  for (const Probe& probe : probes) {
    const Vector2 at = onScreen(object(probe.object).transform().position());
    const Color c = pixelAt(image, at);
    EXPECT_TRUE(probe.looks(c)) << probe.object << " at (" << at.x << ", " << at.y << ") reads " << c.r << " "
                                << c.g << " " << c.b;
  }
  // The kit recolours its mask: the shirt shows the primary red and the secondary white stripes.
  const Vector2 shirt = onScreen(object("KitFigure").transform().position() + engine::Vector3(0, 1.45f, 0));
  const engine::Rect shirtArea{shirt.x - 20, shirt.y - 15, 40, 30};
  EXPECT_GT(countIn(image, shirtArea, [](Color c) { return c.r > 0.4f && c.g < 0.25f && c.b < 0.25f; }), 60);
  EXPECT_GT(countIn(image, shirtArea, [](Color c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; }), 60);
  // The sparks over the pedestal add light to the sky behind them.
  const Vector2 sparks = onScreen(object("Sparks").transform().position() + engine::Vector3(0, 1.0f, 0));
  EXPECT_GT(countIn(image, {sparks.x - 40, sparks.y - 40, 80, 80}, bright), 20);
}

// The button sits in the bottom-right corner, a margin in from both edges, at every screen size.
class ButtonCornerTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ButtonCornerTest, TheButtonStaysInTheBottomRightCorner) {
  const auto [width, height] = GetParam();
  render_test::OffscreenRender render;
  if (!render.open(width, height)) GTEST_SKIP() << render_test::kNoContext;
  scenes::buildShowcase(render.world());
  const Texture image = render.frame(3);
  // The canvas scales its 1280 x 720 layout by the geometric mean of the width and height ratios.
  const float scale = std::sqrt(float(width) / 1280.0f * float(height) / 720.0f);
  const float margin = 24.0f * scale;
  const float inset = 16.0f * scale;  // past the rounded corner
  const Vector2 insideCorner{float(width) - margin - inset, margin + inset};
  EXPECT_TRUE(orange(pixelAt(image, insideCorner))) << width << " x " << height;
  const Vector2 insideFarCorner{float(width) - (24.0f + 200.0f - 16.0f) * scale,
                                (24.0f + 56.0f - 16.0f) * scale};
  EXPECT_TRUE(orange(pixelAt(image, insideFarCorner))) << width << " x " << height;
  EXPECT_FALSE(orange(pixelAt(image, {float(width) - margin * 0.5f, margin + inset}))) << "the right margin";
  EXPECT_FALSE(orange(pixelAt(image, {float(width) - margin - inset, margin * 0.5f}))) << "the bottom margin";
  EXPECT_FALSE(orange(pixelAt(image, {float(width) - (24.0f + 200.0f + 12.0f) * scale, margin + inset})))
      << "left of the button";
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, ButtonCornerTest,
                         ::testing::Values(std::make_pair(1280, 720), std::make_pair(800, 600)),
                         [](const auto& size) {
                           return std::to_string(size.param.first) + "x" + std::to_string(size.param.second);
                         });

// The same scene through an OpenGL ES 3.0 context: the shaders must also build as GLSL ES 3.00.
TEST(ShowcaseOnGlesTest, TheShadersBuildAsGlslEsAndDrawTheScene) {
  render_test::OffscreenRender render;
  if (!render.open(640, 360, true)) {
    GTEST_SKIP()
        << "NO OPENGL ES CONTEXT: SDL's offscreen driver could not open a GLES 3.0 context here, so the "
           "shaders were not checked as GLSL ES";
  }
  scenes::buildShowcase(render.world());
  const Texture image = render.frame(3);
  const Vector2 cube =
      engine::Camera::main()->worldToScreenPoint(render.world().find("Cube")->transform().position()).xy();
  EXPECT_TRUE(reddish(pixelAt(image, cube)));
}

}  // namespace
