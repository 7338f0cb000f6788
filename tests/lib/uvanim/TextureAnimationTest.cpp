/*
 * Runs four kinds of texture animation in a small test world and checks what they leave in
 * materials and meshes. Each test attaches one component to an object and reads offsets, scales or
 * mesh data back. The scrolling and grid tests advance the world frame by frame and look at the
 * material alone, since it is the object the components change. The quad test needs no time to
 * pass: its mesh is read as soon as SetUVS returns.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "lib/uvanim/AdvancedAnimatedUV.h"
#include "lib/uvanim/AnimatedUV.h"
#include "lib/uvanim/UVQuad.h"
#include "lib/uvanim/UVScroll.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector2;

class TextureAnimationTest : public ::testing::Test {
 protected:
  engine::GameObject& drawn(const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& made = test.create("Drawn");
    made.addComponent<engine::MeshFilter>(engine::Mesh::quad());
    made.addComponent<engine::MeshRenderer>(material);
    return made;
  }
  // A quarter second is exact in binary floating point, so frame times add up without rounding and
  // a step of one second spans exactly four frames.
  testing_support::TestWorld test{0.25};
};

TEST_F(TextureAnimationTest, SteppedScrollingWrapsTheOffsetAndDisablingRestoresTheMaterial) {
  auto material = engine::Material::create();
  material->setMainTextureOffset({0.0f, 0.1f});
  material->setMainTextureScale({2.0f, 1.0f});
  auto& scroller = drawn(material).addComponent<lib::AnimatedUV>();
  scroller.material = material;
  scroller.speed = {0.75f, 0.0f};
  scroller.tileSpeed = {0.5f, 0.0f};
  scroller.timePerFrame = 1.0f;

  // The first step is taken on the first frame, not after a full second, so the offset changes at
  // indices 0, 4 and 8: 0.75, then 1.5 - 2 = -0.5, then 0.25. The scale takes the same three
  // steps: 2 + 3 * 0.5 = 3.5.
  std::vector<float> offsets;
  for (int frame = 0; frame < 9; ++frame) {
    test.step();
    offsets.push_back(material->mainTextureOffset().x);
  }
  EXPECT_FLOAT_EQ(offsets[0], 0.75f);
  EXPECT_FLOAT_EQ(offsets[3], 0.75f) << "still the first step";
  EXPECT_FLOAT_EQ(offsets[4], -0.5f) << "1.5 wraps by 2";
  EXPECT_FLOAT_EQ(offsets[8], 0.25f);
  EXPECT_FLOAT_EQ(material->mainTextureOffset().y, 0.1f) << "a part without speed is left alone";
  EXPECT_FLOAT_EQ(material->mainTextureScale().x, 3.5f)
      << "the scale grows a step at a time and is not wrapped";

  scroller.setEnabled(false);
  EXPECT_EQ(material->mainTextureOffset(), (Vector2{0.0f, 0.1f}));
  EXPECT_EQ(material->mainTextureScale(), (Vector2{2.0f, 1.0f}));
}

TEST_F(TextureAnimationTest, AGridAnimationRunsRowByRowAndActsAtTheEnd) {
  struct Case {
    lib::AdvancedAnimatedUV::Action atEnd;
    Vector2 afterTheEnd;
  };
  for (const Case& c : {Case{lib::AdvancedAnimatedUV::Action::Loop, {0.25f, 0.75f}},
                        Case{lib::AdvancedAnimatedUV::Action::Stop, {0.75f, 0.0f}}}) {
    SCOPED_TRACE(int(c.atEnd));
    auto material = engine::Material::create();
    auto& cells = drawn(material).addComponent<lib::AdvancedAnimatedUV>();
    cells.material = material;
    // Offset, then size: the start cell lies in the top row, and rows are walked downward from y =
    // 0.75 to 0.
    cells.frameZero = {0.0f, 0.75f, 0.25f, 0.25f};
    cells.timePerFrame = 0.25f;
    cells.atEnd = c.atEnd;
    int ends = 0;
    cells.onReachedEnd.subscribe([&] { ++ends; });

    std::vector<Vector2> shown;
    for (int frame = 0; frame < 12; ++frame) {
      test.step();
      shown.push_back(material->textureOffset("_MainTex"));
    }
    // The first frame already moves on from the start cell, and each row begins again at x = 0.25,
    // so the column at x = 0 is not shown. Four rows of three cells make the twelve frames.
    const std::vector<Vector2> grid = {{0.25f, 0.75f}, {0.5f, 0.75f}, {0.75f, 0.75f}, {0.25f, 0.5f},
                                       {0.5f, 0.5f},   {0.75f, 0.5f}, {0.25f, 0.25f}, {0.5f, 0.25f},
                                       {0.75f, 0.25f}, {0.25f, 0.0f}, {0.5f, 0.0f},   {0.75f, 0.0f}};
    for (std::size_t i = 0; i < grid.size(); ++i) {
      EXPECT_NEAR(shown[i].x, grid[i].x, 1e-5f) << "frame " << i;
      EXPECT_NEAR(shown[i].y, grid[i].y, 1e-5f) << "frame " << i;
    }
    EXPECT_EQ(ends, 0);
    // The thirteenth frame would need a row below y = 0. Loop goes back to the first cell shown,
    // while Stop keeps the last one.
    test.step();
    EXPECT_EQ(ends, 1) << "the step below the last row";
    EXPECT_NEAR(material->textureOffset("_MainTex").x, c.afterTheEnd.x, 1e-5f);
    EXPECT_NEAR(material->textureOffset("_MainTex").y, c.afterTheEnd.y, 1e-5f);
    // Both cases share one world, and the handler refers to this pass's local counter, so the
    // animation is switched off before that counter goes out of scope.
    cells.setEnabled(false);
  }
}

TEST_F(TextureAnimationTest, AQuadShowsThePartOfTheTextureItsCornersName) {
  engine::GameObject& face = test.create("Face");
  auto& filter = face.addComponent<engine::MeshFilter>();
  auto& quad = face.addComponent<lib::UVQuad>();
  quad.SetUVS({Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}});
  ASSERT_EQ(filter.sharedMesh(), quad.quadMesh());
  const engine::Mesh& mesh = *quad.quadMesh();
  EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 2, 1, 0, 3, 2}));
  for (std::size_t i = 0; i < 4; ++i) {
    // Corners run bottom left, bottom right, top right, top left. The quad is centred on the
    // origin, so a vertex at -0.5 must carry texture coordinate 0 and one at 0.5 must carry 1.
    EXPECT_FLOAT_EQ(mesh.uv()[i].x, mesh.vertices()[i].x + 0.5f) << "upright, corner " << i;
    EXPECT_FLOAT_EQ(mesh.uv()[i].y, mesh.vertices()[i].y + 0.5f) << "upright, corner " << i;
    EXPECT_EQ(mesh.normals()[i], (engine::Vector3{0, 0, -1}));
  }
  quad.SetUVS({Vector2{0, 0.5f}, Vector2{0.5f, 0.5f}, Vector2{0.5f, 1}, Vector2{0, 1}});
  EXPECT_EQ(filter.sharedMesh()->uv()[2], (Vector2{0.5f, 1}));
}

TEST_F(TextureAnimationTest, ScrollingASharedMaterialMovesEveryObjectThatUsesIt) {
  auto shared = engine::Material::create();
  shared->setMainTextureOffset({0.3f, 0.3f});
  drawn(shared).addComponent<lib::UVScroll>();
  drawn(shared);
  test.step();
  for (int frame = 0; frame < 45; ++frame) {
    test.step();
    // The offset follows from the world's time alone: the 0.3 set beforehand is overwritten, not
    // added to. After 46 frames, 11.5 seconds, it is 1.15 wrapped to 0.15.
    const float expected = float(std::fmod(test.time().time() * 0.1, 1.0));
    EXPECT_NEAR(shared->mainTextureOffset().x, expected, 1e-5f);
    EXPECT_NEAR(shared->mainTextureOffset().y, expected, 1e-5f);
  }
  EXPECT_LT(shared->mainTextureOffset().x, 0.2f) << "wrapped after ten seconds";
}

}  // namespace
