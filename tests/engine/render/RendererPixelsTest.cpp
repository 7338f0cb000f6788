/*
 * Draws small scenes offscreen and checks single pixels, covering draw order, layers, several
 * cameras, submeshes, re-upload of changed data, screen pictures, texture placement and sprites.
 * The fixture opens a 200 x 100 context and one orthographic camera; a test adds objects, calls
 * render.frame() and reads the result. World positions go through at(), while tests of the canvas
 * and of viewports use pixel positions directly. Changes made between two frames must show in the
 * second, which is how the tests catch stale data kept by the renderer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenBuilder.h"
#include "tests/engine/render/OffscreenRender.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Vector2;
using engine::Vector3;
using render_test::pixelAt;

// An orthographic camera over a 200 x 100 screen, 4 x 2 world units, looking along +z at black.
class RendererPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!render.open(200, 100)) GTEST_SKIP() << render_test::kNoContext;
    engine::GameObject& object = render.test().create("Camera");
    object.transform().setPosition({0, 0, -10});
    camera = &object.addComponent<engine::Camera>();
    camera->setOrthographic(true);
    // Half the view's height in world units: 2 units over 100 pixels give 50 pixels per unit, the
    // factor that at() uses.
    camera->setOrthographicSize(1.0f);
    camera->setClearFlags(engine::Camera::ClearFlags::SolidColor);
    camera->setBackgroundColor(Color::black());
  }
  // Unscaled, the quad covers half a unit to each side of the given position. The object is
  // returned so that a test can change its layer or reach its components.
  engine::GameObject& quad(const std::string& name, std::shared_ptr<Material> material, Vector3 at,
                           Vector3 scale = {1, 1, 1}) {
    engine::GameObject& object = render.test().create(name);
    object.transform().setPosition(at);
    object.transform().setLocalScale(scale);
    object.addComponent<engine::MeshFilter>(engine::Mesh::quad());
    object.addComponent<engine::MeshRenderer>(std::move(material));
    return object;
  }
  // World x, y (the screen spans -2..2 by -1..1) to the pixel there.
  static Vector2 at(float x, float y) { return {(x + 2.0f) * 50.0f, (y + 1.0f) * 50.0f}; }
  // The shader ignores lighting and the fixture has no light, so the given colour arrives as it is
  // and pure colours can be compared exactly.
  static std::shared_ptr<Material> unlit(Color color) {
    return Material::create(Material::kUnlitTexture, color);
  }
  // A 2 x 1 texture, red on the left and green on the right, sampled without blending between them.
  static std::shared_ptr<engine::Texture> halves() {
    auto texture = engine::Texture::create(2, 1);
    texture->setFilter(engine::Texture::Filter::Point);
    texture->setPixel(0, 0, Color::red());
    texture->setPixel(1, 0, Color::green());
    return texture;
  }

  render_test::OffscreenRender render;
  // Set by SetUp and owned by its object in the world; tests change it to alter the mask.
  engine::Camera* camera = nullptr;
};

TEST_F(RendererPixelsTest, BlendedSurfacesDrawBackToFrontWhateverTheirOrderOfCreation) {
  // The near blue one is made first, so only sorting puts it over the far red one.
  quad("Near", Material::create(Material::kSpritesDefault, Color(0, 0, 1, 0.5f)), {0, 0, 1});
  // The camera sits at z = -10 and looks along +z, so z = 2 is farther away than z = 1.
  quad("Far", Material::create(Material::kSpritesDefault, Color(1, 0, 0, 0.5f)), {0, 0, 2});
  const Color c = pixelAt(render.frame(), at(0, 0));
  // Far red over black, then near blue over that: blue 0.5, red 0.25.
  EXPECT_NEAR(c.b, 0.5f, 0.02f);
  EXPECT_NEAR(c.r, 0.25f, 0.02f);
}

TEST_F(RendererPixelsTest, SortingOrderBeatsDistanceAmongBlendedSurfaces) {
  auto& far = quad("Far", Material::create(Material::kSpritesDefault, Color(1, 0, 0, 0.5f)), {0, 0, 2});
  quad("Near", Material::create(Material::kSpritesDefault, Color(0, 0, 1, 0.5f)), {0, 0, 1});
  // By distance the red quad would draw first. The higher order puts it last, so red covers half
  // of the picture at 0.5 and the blue under it drops from 0.5 to 0.25.
  far.getComponent<engine::MeshRenderer>()->setSortingOrder(1);
  const Color c = pixelAt(render.frame(), at(0, 0));
  EXPECT_NEAR(c.r, 0.5f, 0.02f) << "the far one with the higher order draws last";
  EXPECT_NEAR(c.b, 0.25f, 0.02f);
}

TEST_F(RendererPixelsTest, OpaqueSurfacesHideWhatIsBehindThemByDepth) {
  quad("Far", unlit(Color::red()), {0, 0, 2});
  // Scaled by half, this quad spans -0.25 to 0.25 while the far one spans -0.5 to 0.5. The point
  // at x = 0.4 therefore lies on the far one alone.
  quad("Near", unlit(Color::green()), {0, 0, 1}, {0.5f, 0.5f, 1});
  const auto image = render.frame();
  EXPECT_EQ(pixelAt(image, at(0, 0)), Color::green());
  EXPECT_EQ(pixelAt(image, at(0.4f, 0)), Color::red());
}

TEST_F(RendererPixelsTest, TheCullingMaskHidesOtherLayers) {
  engine::GameObject& hidden = quad("Hidden", unlit(Color::red()), {0, 0, 1});
  hidden.setLayer(5);
  // Each layer is one bit of the mask. This clears bit 5 and leaves the other layers visible.
  camera->setCullingMask(~(1u << 5));
  EXPECT_EQ(pixelAt(render.frame(), at(0, 0)), Color::black());
  camera->setCullingMask(0xffffffffu);
  EXPECT_EQ(pixelAt(render.frame(), at(0, 0)), Color::red());
}

TEST_F(RendererPixelsTest, ADepthOnlyCameraDrawsOverTheOneBeforeItInItsViewport) {
  quad("Background", unlit(Color::red()), {0, 0, 1}, {4, 2, 1});
  // The overlay stands 100 units to the side, in front of the second camera and far outside the
  // first one's view of -2 to 2.
  engine::GameObject& overlay = quad("Overlay", unlit(Color::blue()), {100, 0, 1}, {4, 2, 1});
  overlay.setLayer(3);
  camera->setCullingMask(~(1u << 3));
  engine::GameObject& second = render.test().create("Second");
  second.transform().setPosition({100, 0, -10});
  auto& top = second.addComponent<engine::Camera>();
  top.setOrthographic(true);
  top.setOrthographicSize(1.0f);
  // The higher depth makes this camera draw after the first one, over its picture.
  top.setDepth(1);
  top.setCullingMask(1u << 3);
  top.setClearFlags(engine::Camera::ClearFlags::Depth);
  // The rectangle is in fractions of the screen from the bottom-left: pixels 100 to 200 across and
  // 50 to 100 up. The point (150, 75) is its middle, and (150, 25) lies below it.
  top.setRect({0.5f, 0.5f, 0.5f, 0.5f});
  const auto image = render.frame();
  EXPECT_EQ(image.pixel(150, 75), Color::blue()) << "the second camera's quarter";
  EXPECT_EQ(image.pixel(50, 25), Color::red()) << "the first camera everywhere else";
  EXPECT_EQ(image.pixel(150, 25), Color::red());
  top.setEnabled(false);
  EXPECT_EQ(render.frame().pixel(150, 75), Color::red()) << "a disabled camera draws nothing";
}

TEST_F(RendererPixelsTest, EachSubmeshDrawsWithItsOwnMaterial) {
  auto mesh = engine::Mesh::quad();
  // A copy, because the first setTriangles call below replaces the list while its second half is
  // still needed.
  const std::vector<int> both = mesh->triangles();
  // The quad's two triangles: bottom-left, top-left, top-right / bottom-left, top-right, bottom-right.
  mesh->setTriangles({both.begin(), both.begin() + 3}, 0);
  mesh->setTriangles({both.begin() + 3, both.end()}, 1);
  engine::GameObject& object = render.test().create("TwoMaterials");
  // The quad now spans -1 to 1, with its diagonal from bottom-left to top-right. The two points
  // read below lie on either side of that diagonal.
  object.transform().setLocalScale({2, 2, 1});
  object.addComponent<engine::MeshFilter>(mesh);
  // Materials go with submeshes by index: red draws submesh 0 and green submesh 1.
  object.addComponent<engine::MeshRenderer>().setSharedMaterials(
      {unlit(Color::red()), unlit(Color::green())});
  const auto image = render.frame();
  EXPECT_EQ(pixelAt(image, at(-0.6f, 0.6f)), Color::red()) << "upper-left triangle";
  EXPECT_EQ(pixelAt(image, at(0.6f, -0.6f)), Color::green()) << "lower-right triangle";
}

TEST_F(RendererPixelsTest, ChangedMeshesAndTexturesAreUploadedAgain) {
  auto texture = engine::Texture::create(1, 1, Color::red());
  auto material = unlit(Color::white());
  material->setMainTexture(texture);
  engine::GameObject& object = quad("Changing", material, {0, 0, 1});
  // This frame is needed before the change: it makes the renderer upload the red texture, so the
  // next one shows whether the new pixel replaces it.
  EXPECT_EQ(pixelAt(render.frame(), at(0, 0)), Color::red());
  texture->setPixel(0, 0, Color::green());
  EXPECT_EQ(pixelAt(render.frame(), at(0, 0)), Color::green());
  // Move the quad's vertices one unit right: the middle of the screen goes black.
  const std::shared_ptr<engine::Mesh>& own = object.getComponent<engine::MeshFilter>()->mesh();
  std::vector<Vector3> moved = own->vertices();
  for (Vector3& v : moved) v.x += 1.0f;
  own->setVertices(moved);
  const auto image = render.frame();
  // The quad now covers 0.5 to 1.5. The point at -0.25 was inside it before the move and must be
  // empty now.
  EXPECT_EQ(pixelAt(image, at(-0.25f, 0)), Color::black());
  EXPECT_EQ(pixelAt(image, at(1.0f, 0)), Color::green());
}

// A frame drawing the same screen quads as the one before draws the mesh made for them then; a change
// of the quads shows at once.
TEST_F(RendererPixelsTest, TheScreenMeshIsKeptWhileTheQuadsStayTheSame) {
  engine::GameObject& canvas = render.test().create("Canvas");
  canvas.addComponent<engine::Canvas>();
  auto& image = engine::ScreenBuilder::element(canvas, "Panel", engine::Placement::fill())
                    .gameObject()
                    .addComponent<engine::Image>(nullptr, Color::red());
  const Vector2 middle{100, 50};
  EXPECT_EQ(pixelAt(render.frame(), middle), Color::red());
  EXPECT_TRUE(render.renderer().stats().screenMeshMade);
  // The statistics describe the latest frame, here the third in a row with unchanged quads.
  EXPECT_EQ(pixelAt(render.frame(3), middle), Color::red());
  EXPECT_FALSE(render.renderer().stats().screenMeshMade);
  // A new colour alone counts as a change of the quads, although their positions stay the same.
  image.setColor(Color::green());
  EXPECT_EQ(pixelAt(render.frame(), middle), Color::green());
  EXPECT_TRUE(render.renderer().stats().screenMeshMade);
}

// Opaque screen pictures in opaque colours are drawn without blending: what they draw over must show
// through exactly where either the picture or its colour is translucent.
TEST_F(RendererPixelsTest, ScreenPicturesCoverOrBlendByTheirAlphaAndTheirColoursAlpha) {
  struct Case {
    const char* name;
    float pictureAlpha;
    float colourAlpha;
    Color expected;  // over a red picture under it
  };
  // Either alpha of 0.5 lets half of the red through: 0.5 red and 0.5 blue, so the two translucent
  // rows expect the same result.
  const Case cases[] = {{"opaque", 1.0f, 1.0f, Color::blue()},
                        {"translucent colour", 1.0f, 0.5f, Color(0.5f, 0, 0.5f)},
                        {"translucent picture", 0.5f, 1.0f, Color(0.5f, 0, 0.5f)}};
  engine::GameObject& canvas = render.test().create("Canvas");
  canvas.addComponent<engine::Canvas>();
  // Created before the other element, so it is drawn beneath it.
  engine::ScreenBuilder::element(canvas, "Under", engine::Placement::fill())
      .gameObject()
      .addComponent<engine::Image>(nullptr, Color::red());
  auto& over = engine::ScreenBuilder::element(canvas, "Over", engine::Placement::fill())
                   .gameObject()
                   .addComponent<engine::Image>();
  // The same image is changed from row to row, so the renderer has to switch from covering to
  // blending while the element lives on.
  for (const Case& c : cases) {
    auto picture = engine::Texture::create(2, 2, Color(0, 0, 1, c.pictureAlpha));
    over.setSprite(engine::Sprite::create(picture));
    over.setColor(Color(1, 1, 1, c.colourAlpha));
    const Color drawn = pixelAt(render.frame(), {100, 50});
    EXPECT_NEAR(drawn.r, c.expected.r, 0.01f) << c.name;
    EXPECT_NEAR(drawn.g, c.expected.g, 0.01f) << c.name;
    EXPECT_NEAR(drawn.b, c.expected.b, 0.01f) << c.name;
    EXPECT_EQ(drawn.a, 1.0f) << c.name << ": the frame stays opaque";
  }
}

TEST_F(RendererPixelsTest, TextureOffsetAndScaleMoveTheTextureAcrossTheSurface) {
  auto material = unlit(Color::white());
  material->setMainTexture(halves());
  // The quad spans -1 to 1, so x = -0.5 reads the texture at 0.25, in the red half, and x = 0.5
  // reads it at 0.75, in the green half.
  quad("Halves", material, {0, 0, 1}, {2, 2, 1});
  auto image = render.frame();
  EXPECT_EQ(pixelAt(image, at(-0.5f, 0)), Color::red());
  EXPECT_EQ(pixelAt(image, at(0.5f, 0)), Color::green());
  // The left point now reads 0.25 + 0.5 = 0.75, which is green.
  material->setMainTextureOffset({0.5f, 0});
  image = render.frame();
  EXPECT_EQ(pixelAt(image, at(-0.5f, 0)), Color::green()) << "shifted by half: the green half comes first";
  // The offset goes back to zero so that the scale is tested by itself: the right point then reads
  // 0.75 * 0.5 = 0.375, still in the red half.
  material->setMainTextureOffset({0, 0});
  material->setMainTextureScale({0.5f, 1});
  image = render.frame();
  EXPECT_EQ(pixelAt(image, at(0.5f, 0)), Color::red()) << "half the texture stretched over the whole quad";
}

TEST_F(RendererPixelsTest, SpritesSitOnTheirPivotAndFlip) {
  auto sprite = engine::Sprite::create(halves(), {0, 0, 2, 1}, {0, 0}, 1.0f);  // 2 x 1 units
  engine::GameObject& object = render.test().create("Sprite");
  // With its pivot in the corner the sprite covers x from 0 to 2 and y from -0.5 to 0.5, so the
  // points at y = 0 run through its middle.
  object.transform().setPosition({0, -0.5f, 1});
  auto& renderer = object.addComponent<engine::SpriteRenderer>(sprite);
  auto image = render.frame();
  EXPECT_EQ(pixelAt(image, at(0.5f, 0)), Color::red()) << "the pivot at the bottom-left corner";
  EXPECT_EQ(pixelAt(image, at(1.5f, 0)), Color::green());
  EXPECT_EQ(pixelAt(image, at(-0.5f, 0)), Color::black());
  // Mirrored about x = 0, the sprite covers -2 to 0 with the red half still next to the pivot.
  renderer.setFlipX(true);
  image = render.frame();
  EXPECT_EQ(pixelAt(image, at(-0.5f, 0)), Color::red()) << "flipped about the pivot, reaching left";
  EXPECT_EQ(pixelAt(image, at(-1.5f, 0)), Color::green());
  EXPECT_EQ(pixelAt(image, at(0.5f, 0)), Color::black());
}

TEST_F(RendererPixelsTest, TheMaskRecoloursEachChannelAndLeavesTheRestItsOwnColour) {
  // Four pixels: white, mid grey and white under the red, green and blue of the mask, orange under black.
  auto picture = engine::Texture::create(4, 1);
  auto mask = engine::Texture::create(4, 1);
  // Point sampling keeps each picture pixel paired with one mask colour. Blending between
  // neighbours would mix two recolourings.
  for (const auto& texture : {picture, mask}) texture->setFilter(engine::Texture::Filter::Point);
  const Color orange(1.0f, 0.5f, 0.0f);
  picture->setPixel(0, 0, Color::white());
  picture->setPixel(1, 0, Color(0.5f, 0.5f, 0.5f));
  picture->setPixel(2, 0, Color::white());
  picture->setPixel(3, 0, orange);
  mask->setPixel(0, 0, Color::red());
  mask->setPixel(1, 0, Color::green());
  mask->setPixel(2, 0, Color::blue());
  mask->setPixel(3, 0, Color::black());
  auto material = Material::create(Material::kSpritesMaskRecolour);
  material->setTexture(Material::kMaskTexture, mask);
  const Color primary(0.2f, 0.4f, 0.8f);
  const Color skin(0.6f, 0.4f, 0.2f);
  // Each mask channel picks one colour: red takes _Primary, green _Secondary and blue _Skin.
  material->setColor("_Primary", primary);
  // The recoloured pixel is the picture times this colour: 0.5 grey times (1, 1, 0) gives (0.5,
  // 0.5, 0).
  material->setColor("_Secondary", Color(1.0f, 1.0f, 0.0f));
  material->setColor("_Skin", skin);
  engine::GameObject& object = render.test().create("Figure");
  // Starting at x = -2, the four pixels fill the screen's width, one unit each, with centres at
  // -1.5, -0.5, 0.5 and 1.5.
  object.transform().setPosition({-2, -0.5f, 1});
  auto& renderer = object.addComponent<engine::SpriteRenderer>(
      engine::Sprite::create(picture, {0, 0, 4, 1}, {0, 0}, 1.0f));  // 4 x 1 units across the screen
  renderer.setSharedMaterial(material);

  // Compares red, green and blue and leaves alpha out. The tolerance of 0.01 is wider than one
  // 8-bit step of about 0.004.
  const auto near = [](Color a, Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
  };
  auto image = render.frame();
  EXPECT_PRED2(near, pixelAt(image, at(-1.5f, 0)), primary);
  EXPECT_PRED2(near, pixelAt(image, at(-0.5f, 0)), Color(0.5f, 0.5f, 0.0f)) << "the grey's shade is kept";
  EXPECT_PRED2(near, pixelAt(image, at(0.5f, 0)), skin);
  EXPECT_PRED2(near, pixelAt(image, at(1.5f, 0)), orange) << "no mask, own colour";

  // Clearing the texture on the live material must take effect in the next frame, although the
  // three colours are still set.
  material->setTexture(Material::kMaskTexture, nullptr);
  image = render.frame();
  EXPECT_PRED2(near, pixelAt(image, at(-1.5f, 0)), Color::white()) << "without a mask nothing is recoloured";
  EXPECT_PRED2(near, pixelAt(image, at(1.5f, 0)), orange);
}

}  // namespace
