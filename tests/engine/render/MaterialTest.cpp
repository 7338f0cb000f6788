/*
 * Checks which material object each renderer holds, which values a material reports, and what
 * reaches the screen. The ownership tests compare shared_ptr identities in a headless world, so
 * their order of calls matters: material() makes a private copy on first use, while
 * sharedMaterial() reports what is in use without copying. The pixel fixture draws three cubes
 * through an offscreen context, reads one pixel per cube, and skips when no context can be opened.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/OffscreenRender.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;

class MaterialSharingTest : public ::testing::Test {
 protected:
  // Cubes made from the same pointer start out with one material object between them. A null
  // material is accepted, so a test can fill the slots afterwards with setSharedMaterials.
  MeshRenderer& cube(const char* name, std::shared_ptr<Material> material) {
    engine::GameObject& object = test.create(name);
    object.addComponent<engine::MeshFilter>(engine::Mesh::cube());
    return object.addComponent<MeshRenderer>(std::move(material));
  }
  testing_support::TestWorld test;
};

TEST_F(MaterialSharingTest, MaterialCopiesTheSharedOneOnFirstAccessOnly) {
  auto shared = Material::create(Material::kDiffuse, Color::red());
  MeshRenderer& a = cube("A", shared);
  MeshRenderer& b = cube("B", shared);
  const std::shared_ptr<Material> own = a.material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->color(), Color::red());
  EXPECT_EQ(a.material(), own) << "a second access gives the same copy";
  EXPECT_EQ(a.sharedMaterial(), own) << "the copy is what the renderer draws with now";
  own->setColor(Color::blue());
  // Writing to the copy must reach neither the original nor B, which never asked for a copy of its
  // own.
  EXPECT_EQ(shared->color(), Color::red());
  EXPECT_EQ(b.sharedMaterial(), shared);
}

TEST_F(MaterialSharingTest, SettingASharedMaterialDropsTheOwnCopy) {
  MeshRenderer& a = cube("A", Material::create(Material::kDiffuse));
  // Holding the pointer keeps the first copy alive after the renderer drops it. Otherwise the
  // second copy could be allocated at the same address and the comparison below would say nothing.
  const std::shared_ptr<Material> firstCopy = a.material();
  auto other = Material::create(Material::kKit);
  a.setSharedMaterial(other);
  EXPECT_EQ(a.sharedMaterial(), other);
  const std::shared_ptr<Material> secondCopy = a.material();
  EXPECT_NE(secondCopy, other);
  EXPECT_NE(secondCopy, firstCopy);
  EXPECT_EQ(secondCopy->shaderName(), Material::kKit);
}

TEST_F(MaterialSharingTest, ACloneSharesTheOriginalsMaterialUntilItAsksForItsOwn) {
  MeshRenderer& original = cube("Original", Material::create(Material::kDiffuse, Color::green()));
  // Asking for the copy before cloning means the clone starts from this copy, not from the
  // material given to cube().
  const std::shared_ptr<Material> originalCopy = original.material();
  engine::GameObject& clone = test.world().clone(original.gameObject());
  auto* cloned = clone.getComponent<MeshRenderer>();
  ASSERT_NE(cloned, nullptr);
  // This has to be read before material() is called on the clone, since that call replaces what
  // sharedMaterial() returns.
  EXPECT_EQ(cloned->sharedMaterial(), originalCopy);
  EXPECT_NE(cloned->material(), originalCopy) << "the clone's own copy is a new one, not the original's";
}

TEST_F(MaterialSharingTest, AllMaterialsBecomeOwnCopiesTogether) {
  auto first = Material::create(Material::kDiffuse);
  auto second = Material::create(Material::kTransparentDiffuse);
  MeshRenderer& a = cube("A", nullptr);
  a.setSharedMaterials({first, second});
  const auto& own = a.materials();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_NE(own[0], first);
  EXPECT_NE(own[1], second);
  EXPECT_EQ(own[1]->shaderName(), Material::kTransparentDiffuse);
}

TEST(MaterialTest, PropertiesByNameWithTheirDefaults) {
  Material m(Material::kKit);
  EXPECT_EQ(m.color("_Primary"), Color::white()) << "an unset colour reads white";
  // Reading the default above must not store it: the property still counts as unset.
  EXPECT_FALSE(m.hasColor("_Primary"));
  m.setColor("_Primary", Color::red());
  EXPECT_TRUE(m.hasColor("_Primary"));
  EXPECT_EQ(m.color("_Primary"), Color::red());
  EXPECT_EQ(m.texture("_MainTex"), nullptr);
  EXPECT_EQ(m.textureScale("_MainTex"), engine::Vector2(1, 1));
  EXPECT_EQ(m.textureOffset("_MainTex"), engine::Vector2(0, 0));
  // The offset is set while there is no texture yet, so the check below shows that setMainTexture
  // leaves it alone.
  m.setTextureOffset("_MainTex", {0.25f, 0.5f});
  m.setMainTexture(engine::Texture::create(2, 2));
  EXPECT_EQ(m.mainTextureOffset(), engine::Vector2(0.25f, 0.5f)) << "setting the texture keeps its offset";
  EXPECT_NE(m.mainTexture(), nullptr);
}

TEST(MaterialTest, QueuesAndBlendingFollowTheShader) {
  struct Case {
    std::string_view shader;
    bool transparent;
    int queue;
  };
  // In each row the queue goes with the blending: 2000 for opaque shaders, 3000 for transparent
  // ones.
  const Case cases[] = {
      {Material::kDiffuse, false, 2000},           {Material::kMobileDiffuse, false, 2000},
      {Material::kTransparentDiffuse, true, 3000}, {Material::kUnlitTexture, false, 2000},
      {Material::kParticlesAdditive, true, 3000},  {Material::kKit, false, 2000},
      {Material::kSpritesDefault, true, 3000},     {Material::kSpritesMaskRecolour, true, 3000},
  };
  for (const Case& c : cases) {
    Material m(c.shader);
    EXPECT_EQ(m.isTransparent(), c.transparent) << c.shader;
    EXPECT_EQ(m.renderQueue(), c.queue) << c.shader;
  }
  Material raised(Material::kDiffuse);
  raised.setRenderQueue(2450);
  EXPECT_EQ(raised.renderQueue(), 2450);
}

TEST(MaterialTest, AnUnknownShaderIsLoggedAndDrawsAsDiffuse) {
  // The capture must exist before the material, because the constructor is what logs the error.
  engine::log::Capture capture;
  Material m("Legacy Shaders/Bumped");
  EXPECT_TRUE(capture.contains(engine::log::Level::Error,
                               "render: unknown shader \"Legacy Shaders/Bumped\", drawing as Diffuse"));
  // Diffuse is opaque, so the fallback must report itself opaque too.
  EXPECT_FALSE(m.isTransparent());
  EXPECT_FALSE(Material::isKnownShader("Legacy Shaders/Bumped"));
}

// Three cubes side by side in front of an unlit camera: the left two share a material, the right one
// takes its own copy.
class MaterialPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!render.open(300, 100)) GTEST_SKIP() << render_test::kNoContext;
    engine::GameObject& camera = render.test().create("Camera");
    camera.transform().setPosition({0, 0, -10});
    auto& view = camera.addComponent<engine::Camera>();
    view.setOrthographic(true);
    // The size is half the view's height: 2 units over 100 pixels make 50 pixels per unit, and 300
    // pixels show x from -3 to 3. The cubes at -2, 0 and 2 are therefore centred on pixels 50, 150
    // and 250.
    view.setOrthographicSize(1.0f);
    view.setClearFlags(engine::Camera::ClearFlags::SolidColor);
    view.setBackgroundColor(Color::black());
    shared = Material::create(Material::kUnlitTexture, Color(0.8f, 0.2f, 0.2f));
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& object = render.test().create("Cube" + std::to_string(i));
      object.transform().setPosition({-2.0f + 2.0f * float(i), 0, 0});
      object.addComponent<engine::MeshFilter>(engine::Mesh::cube());
      renderers[i] = &object.addComponent<MeshRenderer>(shared);
    }
  }
  // The colour at the middle of cube i, which sits at x = 50 + 100 i on the 300-pixel-wide screen.
  Color at(const engine::Texture& image, int i) {
    return render_test::pixelAt(image, {50.0f + 100.0f * float(i), 50});
  }

  render_test::OffscreenRender render;
  std::shared_ptr<Material> shared;
  MeshRenderer* renderers[3] = {};
};

TEST_F(MaterialPixelsTest, ASharedChangeShowsOnEveryUserAndNotOnAnOwnCopy) {
  renderers[2]->material();  // the right cube takes its copy while it is still red
  shared->setColor(Color(0.2f, 0.3f, 0.9f));
  const engine::Texture image = render.frame();
  for (int i : {0, 1}) {
    // The tolerance leaves room for 8-bit channels, whose steps are 1/255, about 0.004.
    const Color c = at(image, i);
    EXPECT_NEAR(c.b, 0.9f, 0.02f) << "cube " << i << " shares the material";
    EXPECT_NEAR(c.r, 0.2f, 0.02f) << "cube " << i << " shares the material";
  }
  const Color own = at(image, 2);
  EXPECT_NEAR(own.r, 0.8f, 0.02f) << "the own copy keeps the colour it was copied with";
  EXPECT_NEAR(own.b, 0.2f, 0.02f);

  // The copy already exists, so this second call returns the one being drawn and the new colour
  // shows in the next frame.
  renderers[2]->material()->setColor(Color(0.1f, 0.9f, 0.1f));
  const engine::Texture after = render.frame();
  EXPECT_NEAR(at(after, 2).g, 0.9f, 0.02f) << "the own copy changes alone";
  EXPECT_NEAR(at(after, 0).b, 0.9f, 0.02f);
  EXPECT_NEAR(at(after, 1).b, 0.9f, 0.02f);
}

}  // namespace
