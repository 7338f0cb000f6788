/*
 * Builds panels, steps the world and inspects the meshes their renderers produce. A panel is a
 * unit square centred on its origin and cut by its borders into a grid of four by four vertices,
 * numbered from the bottom left, row by row. Borders are given in world units, so they are divided
 * by the object's scale to reach mesh units, whereas their share of the texture stays the same.
 * The mesh is made during a step, so settings have to be in place before it and results are read
 * after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/MeshFilter.h"
#include "lib/nineslice/NinesliceMeshRenderer.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;
using lib::NinesliceMeshRenderer;

class NinesliceMeshRendererTest : public ::testing::Test {
 protected:
  // Adds a new panel to the same world on each call. Its border is set before the next step, so
  // the first mesh built already has it.
  NinesliceMeshRenderer& panel(Vector3 worldScale, engine::Rect border) {
    engine::GameObject& made = test.create("Panel");
    made.transform().setLocalScale(worldScale);
    auto& slices = made.addComponent<NinesliceMeshRenderer>();
    slices.border = border;
    return slices;
  }
  testing_support::TestWorld test;
};

TEST_F(NinesliceMeshRendererTest, BordersKeepTheirWorldSizeAndAreClamped) {
  NinesliceMeshRenderer& wide = panel({2, 2, 1}, {0.25f, 0.0f, 0.0f, 0.0f});
  wide.uvRegion = {0.5f, 0.0f, 0.5f, 0.5f};
  NinesliceMeshRenderer& crowded = panel({1, 1, 1}, {0.7f, 1.5f, 0.6f, 0.2f});
  test.step();
  const engine::Mesh& mesh = *wide.panelMesh();
  // At scale 2 the border of 0.25 is 0.125 in mesh units, and -0.5 + 0.125 = -0.375. The texture
  // ignores the scale: the region starts at 0.5 and is 0.5 wide, so the column lies at 0.5 + 0.25
  // * 0.5 = 0.625.
  EXPECT_FLOAT_EQ(mesh.vertices()[1].x, -0.375f) << "0.25 world units from the left edge";
  EXPECT_FLOAT_EQ(mesh.uv()[1].x, 0.625f) << "0.25 of the texture region";
  EXPECT_FLOAT_EQ(mesh.uv()[15].y, 0.5f);
  EXPECT_EQ(mesh.colors().size(), mesh.vertices().size());
  // The left and lower borders are limited to 1 first, then the opposite ones to what is left: 0.6
  // becomes 1 - 0.7 = 0.3, and 0.2 becomes 0 because the lower border, cut from 1.5 to 1, uses up
  // the whole height.
  EXPECT_EQ(crowded.border, (engine::Rect{0.7f, 1.0f, 0.3f, 0.0f}));
  EXPECT_EQ(&*crowded.getComponent<engine::MeshFilter>()->sharedMesh(), &*crowded.panelMesh());
}

TEST_F(NinesliceMeshRendererTest, APanelSmallerThanItsBordersFitsThemInsteadOfFoldingOver) {
  // At half scale borders of 0.4 take 0.8 of the panel's own units each side: together 1.6 of 1.
  NinesliceMeshRenderer& small = panel({0.5f, 0.5f, 1}, {0.4f, 0.1f, 0.4f, 0.1f});
  test.step();
  const engine::Mesh& mesh = *small.panelMesh();
  // Both sides shrink in proportion: 0.8 / 1.6 = 0.5 each, so the two inner columns meet at the
  // centre and the middle has no width. Upward 0.1 / 0.5 = 0.2 on each side fits, and the row
  // keeps its place.
  EXPECT_FLOAT_EQ(mesh.vertices()[1].x, 0.0f);
  EXPECT_FLOAT_EQ(mesh.vertices()[2].x, 0.0f);
  EXPECT_FLOAT_EQ(mesh.vertices()[4].y, 0.2f - 0.5f) << "upward the borders fit as they are";
  EXPECT_FLOAT_EQ(mesh.uv()[2].x, 0.6f) << "the corners still show all of their texture";
}

TEST_F(NinesliceMeshRendererTest, SidesFollowDoubleSidedAndFlip) {
  struct Case {
    bool doubleSided;
    bool flip;
    std::size_t triangles;
    std::vector<int> first;
  };
  // Nine slices of two triangles make 18, and a second side doubles that to 36. With flip set
  // there are 18 whether or not doubleSided is. Swapping the last two indices, {4, 0, 5} to {4, 5,
  // 0}, turns a triangle to face the other way.
  for (const Case& c : {Case{false, false, 18, {4, 0, 5}}, Case{true, false, 36, {4, 0, 5}},
                        Case{true, true, 18, {4, 5, 0}}, Case{false, true, 18, {4, 5, 0}}}) {
    NinesliceMeshRenderer& slices = panel({1, 1, 1}, {0.25f, 0.25f, 0.25f, 0.25f});
    slices.doubleSided = c.doubleSided;
    slices.flipDirection = c.flip;
    test.step();
    const std::vector<int>& triangles = slices.panelMesh()->triangles();
    EXPECT_EQ(triangles.size(), c.triangles * 3) << c.doubleSided << c.flip;
    EXPECT_EQ(std::vector<int>(triangles.begin(), triangles.begin() + 3), c.first) << c.doubleSided << c.flip;
    // The back side follows the whole front side, so its first triangle starts at index 18 * 3 =
    // 54.
    if (c.doubleSided && !c.flip) {
      EXPECT_EQ(std::vector<int>(triangles.begin() + 54, triangles.begin() + 57),
                (std::vector<int>{4, 5, 0}));
    }
  }
}

TEST_F(NinesliceMeshRendererTest, RebuildsOnlyOnAChangeOrARefresh) {
  NinesliceMeshRenderer& slices = panel({1, 1, 1}, {0.25f, 0.25f, 0.25f, 0.25f});
  test.step();
  // The version number stands for a rebuild: it has to stay the same over steps in which nothing
  // was changed.
  const std::uint64_t built = slices.panelMesh()->version();
  test.step(3);
  EXPECT_EQ(slices.panelMesh()->version(), built) << "nothing changed";
  slices.uvRegion = {0.0f, 0.5f, 1.0f, 0.5f};
  slices.refresh = true;
  test.step();
  EXPECT_FLOAT_EQ(slices.panelMesh()->uv()[0].y, 0.5f) << "an explicit refresh";
  // The flag is cleared by the rebuild, so one request does not cause a rebuild in every later
  // frame.
  EXPECT_FALSE(slices.refresh);
  slices.transform().setLocalScale({3, 1, 1});
  test.step();
  EXPECT_FLOAT_EQ(slices.panelMesh()->vertices()[1].x, 0.25f / 3.0f - 0.5f) << "a new scale";
}

TEST_F(NinesliceMeshRendererTest, TilesRepeatTheMiddleSlicesAndCutOrFitTheLastOne) {
  struct Case {
    bool fitExactly;
    int tilesAcross;
    float lastWidth;
  };
  // The scale is chosen so the tiles don't come out even. The middle is 1 - 0.5 / 2.4 = 0.792 wide
  // and a tile 0.5 / 2.4 = 0.208, which is 3.8 tiles. Cutting leaves three whole tiles and one of
  // 0.167; fitting makes four of 0.198.
  const float sx = 2.4f;
  const float middle = 1.0f - 0.5f / sx;
  const float natural = 0.5f / sx;
  for (const Case& c : {Case{false, 4, middle - 3 * natural}, Case{true, 4, middle / 4}}) {
    NinesliceMeshRenderer& slices = panel({sx, 1, 1}, {0.25f, 0.25f, 0.25f, 0.25f});
    slices.stretch = false;
    slices.stretchPartials = c.fitExactly;
    slices.doubleSided = false;
    test.step();
    const engine::Mesh& mesh = *slices.panelMesh();
    // Per step across: a bottom tile, a top tile, one middle tile; then a left and a right tile.
    const int quads = c.tilesAcross * 3 + 2;
    // Four tiles across give 14 quads, each with four vertices of its own after the 16 of the
    // grid: 16 + 56 = 72. The grid itself draws just the four corners, which are the 8 triangles
    // added below.
    ASSERT_EQ(mesh.vertices().size(), std::size_t(16 + 4 * quads));
    EXPECT_EQ(mesh.triangles().size(), std::size_t((8 + 2 * quads) * 3));
    // A step across adds three quads, or 12 vertices, and begins with its bottom tile; for four
    // tiles the last one starts at 16 + 36 = 52.
    const std::size_t lastBottom = 16 + 4 * 3 * std::size_t(c.tilesAcross - 1);
    EXPECT_NEAR(mesh.vertices()[lastBottom + 1].x - mesh.vertices()[lastBottom].x, c.lastWidth, 1e-5f);
    EXPECT_NEAR(mesh.vertices()[lastBottom + 1].x, 0.5f - 0.25f / sx, 1e-5f) << "ends at the inner column";
    EXPECT_FLOAT_EQ(mesh.uv()[lastBottom].x, 0.25f) << "a cut tile still shows the whole slice";
    EXPECT_FLOAT_EQ(mesh.uv()[lastBottom + 1].x, 0.75f);
    // The corners take the first 8 * 3 = 24 indices, so the first tile's two triangles follow at
    // 24 and use its vertices 16 to 19.
    EXPECT_EQ(std::vector<int>(mesh.triangles().begin() + 24, mesh.triangles().begin() + 30),
              (std::vector<int>{16, 18, 19, 16, 17, 18}));
  }
}

}  // namespace
