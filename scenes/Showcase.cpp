/*
 * Builds a demonstration scene that sets the renderer's features side by side: lit and transparent
 * meshes, figures, sprites, world text, a trail, particles, debug lines and a screen interface.
 * buildShowcase calls one builder per group, and each puts its objects straight into the world.
 * After that the small behaviours do the moving, frame by frame. The interface acts on the scene
 * in two ways: the slider writes spinDegreesPerSecond, which Spin reads, and the button looks up
 * the particle system at the moment of the click.
 */
#include "scenes/Showcase.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "art/textures/CheckerTexture.h"
#include "art/textures/GradientTexture.h"
#include "art/textures/KitMaskTexture.h"
#include "art/textures/PanelSprite.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenBuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::ScreenBuilder;
using engine::Vector3;
using engine::World;

// The look of the scene.
constexpr Color kSkyTop{0.22f, 0.47f, 0.85f};
// Also the fog colour, so that distant ground fades into the same tone as the sky behind it.
constexpr Color kSkyHorizon{0.78f, 0.88f, 0.97f};
constexpr Color kSkyGround{0.50f, 0.66f, 0.46f};
constexpr Color kAmbient{0.40f, 0.44f, 0.52f};
constexpr Color kSunColor{1.0f, 0.95f, 0.86f};
constexpr float kSunIntensity = 0.85f;
constexpr Vector3 kSunAngles{50.0f, -35.0f, 0.0f};
constexpr Color kFloorLight{0.55f, 0.74f, 0.50f};
constexpr Color kFloorDark{0.45f, 0.64f, 0.42f};
// Haze that takes the far field into the sky at the horizon.
constexpr float kFogDensity = 0.012f;

// The camera.
constexpr Vector3 kCameraPosition{0.0f, 3.2f, -10.0f};
constexpr Vector3 kCameraTarget{0.0f, 1.3f, 0.0f};
constexpr float kCameraFieldOfView = 50.0f;

// The field.
constexpr float kFloorSize = 400.0f;
// Side of one checker square in world units. It has nothing to do with kFloorCells, which divides
// the mesh: 40 cells over 400 units put the vertices 10 units apart.
constexpr float kFloorCell = 1.25f;
constexpr int kFloorCells = 40;

// The lit meshes on the left, each in its own material.
constexpr Vector3 kCubePosition{-3.4f, 0.75f, 0.0f};
// Half of this is the cube's y of 0.75, which rests it on the floor; change the two together.
constexpr float kCubeSize = 1.5f;
constexpr float kCubeYaw = -20.0f;
constexpr Color kCubeColor{0.90f, 0.30f, 0.22f};
constexpr Color kSphereColor{0.25f, 0.55f, 0.92f};
constexpr Color kCylinderColor{0.98f, 0.78f, 0.25f};
constexpr Color kCapsuleColor{0.62f, 0.40f, 0.85f};
// The speed at the start, and the slider's first value, so it must lie between 0 and
// kMaxSpinDegreesPerSecond.
constexpr float kSpinDegreesPerSecond = 40.0f;
// Soft dark discs under the objects stand in for shadows.
constexpr float kShadowAlpha = 0.35f;
// The glass panel in front of the cube.
constexpr Vector3 kGlassPosition{-2.2f, 1.0f, -1.2f};
constexpr engine::Vector2 kGlassSize{1.0f, 1.8f};
constexpr Color kGlassColor{0.55f, 0.92f, 0.95f, 0.45f};

// The figures.
constexpr Color kKitPrimary{0.85f, 0.12f, 0.16f};
constexpr Color kKitSecondary{0.98f, 0.98f, 0.98f};
constexpr Color kKitSkin{0.87f, 0.66f, 0.50f};
constexpr Color kKitShorts{0.12f, 0.14f, 0.22f};
constexpr Color kBootColor{0.10f, 0.10f, 0.12f};

// The trail: a glowing ball circling the pedestal.
constexpr Vector3 kTrailCentre{3.6f, 0.0f, 1.2f};
constexpr float kTrailRadius = 1.3f;
constexpr float kTrailDegreesPerSecond = 140.0f;
// At 140 degrees per second the trail covers 1.2 * 140 = 168 degrees, a little under half the
// circle.
constexpr float kTrailSeconds = 1.2f;

// The sparks over the pedestal.
constexpr float kSparkRate = 80.0f;

// The screen interface.
constexpr engine::Vector2 kReferenceScreen{1280.0f, 720.0f};
constexpr float kMargin = 24.0f;
constexpr engine::Vector2 kButtonSize{200.0f, 56.0f};
constexpr engine::Vector2 kSliderSize{320.0f, 28.0f};
constexpr Color kPanelColor{0.08f, 0.12f, 0.20f, 0.72f};
constexpr Color kAccent{0.98f, 0.55f, 0.20f};
constexpr float kMaxSpinDegreesPerSecond = 180.0f;

// How fast the spinning objects turn; the slider sets it.
float spinDegreesPerSecond = kSpinDegreesPerSecond;

// Turns its object round the world's up axis at the speed the slider sets.
class Spin final : public engine::Behaviour {
 public:
  // Scaling by the frame time keeps the speed independent of the frame rate: 40 degrees per second
  // is about 0.67 degrees in a sixtieth of a second. World space matters for the capsule, which
  // lies on its side; about its own up axis it would roll along its length instead of turning like
  // a compass needle.
  void onFrame() override {
    transform().rotate(Vector3::up(), spinDegreesPerSecond * World::current().time().deltaTime(),
                       engine::Space::World);
  }
};

// Carries its object round a circle and bobs it up and down, so its trail draws a wave.
class Circle final : public engine::Behaviour {
 public:
  // One lap takes 360 / 140, about 2.6 seconds. The height uses three times the angle, so the ball
  // bobs three times a lap between 0.95 and 1.65, and the wave closes on itself where the lap
  // ends.
  void onFrame() override {
    angle_ += kTrailDegreesPerSecond * World::current().time().deltaTime();
    const float a = angle_ * engine::mathf::kDeg2Rad;
    transform().setPosition(kTrailCentre + Vector3(std::sin(a) * kTrailRadius,
                                                   1.3f + 0.35f * std::sin(a * 3.0f),
                                                   std::cos(a) * kTrailRadius));
  }

 private:
  float angle_ = 0.0f;
};

// Draws a small axis cross at its object, every frame, through the debug lines.
class AxisGizmo final : public engine::Behaviour {
 public:
  // Drawn in the late step so that the cross sits where the object ended up after the frame's
  // moves. Red is x, green is y and blue is z.
  void onLateFrame() override {
    const Vector3 at = transform().position();
    engine::DebugLines::drawRay(at, Vector3::right() * 0.6f, Color(0.95f, 0.25f, 0.25f));
    engine::DebugLines::drawRay(at, Vector3::up() * 0.6f, Color(0.30f, 0.90f, 0.30f));
    engine::DebugLines::drawRay(at, Vector3::forward() * 0.6f, Color(0.30f, 0.50f, 1.00f));
  }
};

// Creates an object with a mesh and a material at a world position. Rotation is left to the
// caller, which is why several callers chain setEulerAngles on the result. The shared pointers are
// taken by value and moved on, so a caller can pass the same mesh or material to many objects.
GameObject& meshObject(World& world, const std::string& name, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material, Vector3 position, Vector3 scale = Vector3::one()) {
  GameObject& object = world.createObject(name);
  object.transform().setPosition(position);
  object.transform().setLocalScale(scale);
  object.addComponent<engine::MeshFilter>(std::move(mesh));
  object.addComponent<engine::MeshRenderer>(std::move(material));
  return object;
}

// Makes a mesh object as a child of another. It is built at the origin and parented with false, so
// that the given scale stays as the local scale; the local position comes last and is measured
// from the parent, so the part follows the parent's position and yaw.
GameObject& part(World& world, GameObject& parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material, Vector3 localPosition, Vector3 scale) {
  GameObject& object = meshObject(world, name, std::move(mesh), std::move(material), Vector3::zero(), scale);
  object.transform().setParent(&parent.transform(), false);
  object.transform().setLocalPosition(localPosition);
  return object;
}

// A figure of capsules and boxes: body, head, arms, legs and boots. The body, arms and head share
// `body`; legs take `legs`. The head gets a copy of its own that reads only the skin of the kit mask.
GameObject& figure(World& world, const std::string& name, Vector3 position, float yaw,
                   const std::shared_ptr<Material>& body, const std::shared_ptr<Material>& legs,
                   const std::shared_ptr<Material>& boots, bool skinHead) {
  GameObject& root = world.createObject(name);
  // The root lies on the ground and the parts are measured up from it. The boots, centred at 0.08
  // and 0.14 high, end 0.01 above the floor.
  root.transform().setPosition(position);
  root.transform().setEulerAngles({0, yaw, 0});
  auto capsule = Mesh::capsule();
  auto sphere = Mesh::sphere();
  auto cube = Mesh::cube();
  // The kit mask has its front at the middle of the texture, which a capsule puts on its -z side: turn
  // the body so the front of the shirt faces the figure's forward.
  part(world, root, "Body", capsule, body, {0, 1.45f, 0}, {0.62f, 0.45f, 0.45f})
      .transform()
      .setLocalEulerAngles({0, 180, 0});
  GameObject& head = part(world, root, "Head", sphere, body, {0, 2.05f, 0}, {0.42f, 0.46f, 0.42f});
  // Without this the head shows the body's material as it is, which is what the textured figure
  // does.
  if (skinHead) {
    // The head's own copy of the kit material, sampling one spot of the mask: all skin.
    auto own = head.getComponent<engine::MeshRenderer>()->material();
    // A scale of zero cancels the mesh's own texture coordinates, so every point of the head reads
    // the mask at the offset alone, (0.5, 0.95).
    own->setMainTextureScale({0.0f, 0.0f});
    own->setMainTextureOffset({0.5f, 0.95f});
  }
  part(world, root, "ArmL", capsule, body, {-0.42f, 1.45f, 0}, {0.17f, 0.33f, 0.17f});
  part(world, root, "ArmR", capsule, body, {0.42f, 1.45f, 0}, {0.17f, 0.33f, 0.17f});
  part(world, root, "LegL", capsule, legs, {-0.15f, 0.55f, 0}, {0.22f, 0.38f, 0.22f});
  part(world, root, "LegR", capsule, legs, {0.15f, 0.55f, 0}, {0.22f, 0.38f, 0.22f});
  part(world, root, "BootL", cube, boots, {-0.15f, 0.08f, -0.05f}, {0.2f, 0.14f, 0.34f});
  part(world, root, "BootR", cube, boots, {0.15f, 0.08f, -0.05f}, {0.2f, 0.14f, 0.34f});
  return root;
}

// A rounded card sprite of one colour with a lighter top, drawn in code.
std::shared_ptr<engine::Sprite> cardSprite(Color color) {
  constexpr int kSize = 64;
  auto texture = engine::Texture::create(kSize, kSize);
  texture->setWrap(engine::Texture::Wrap::Clamp);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // dx and dy measure how far a pixel lies beyond the inner square, which reaches 22 from the
      // centre (32 less the corner radius of 10). They are 0 inside it, so only the corners are
      // rounded.
      const float dx = std::max(0.0f, std::fabs(float(x) + 0.5f - kSize * 0.5f) - (kSize * 0.5f - 10.0f));
      const float dy = std::max(0.0f, std::fabs(float(y) + 0.5f - kSize * 0.5f) - (kSize * 0.5f - 10.0f));
      // Distance inside the rounded edge, cut to one pixel of softness. The corner pixel has dx =
      // dy = 9.5, a length of 13.4, so its alpha is 0; a pixel in the middle of an edge has 9.5
      // and 0, so its alpha is 0.5; the next one inwards is already solid.
      const float alpha = std::clamp(10.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      // Runs from 0.85 in row 0 to about 1.1 in row 63, so the upper rows come out lighter.
      const float shade = 0.85f + 0.25f * float(y) / kSize;
      texture->setPixel(x, y, Color(color.r * shade, color.g * shade, color.b * shade, alpha));
    }
  }
  // At 100 pixels per unit the card is 0.64 units wide before its object's scale.
  return engine::Sprite::create(texture, {0, 0, float(kSize), float(kSize)}, {0.5f, 0.5f}, 100.0f);
}

// A soft round shadow lying on the floor under an object.
void shadow(World& world, Vector3 at, float radius) {
  // Made on the first call and shared by every later shadow, also after the scene is built again.
  // The alpha constant is baked into the pixels here, so a single shadow can't have its own
  // strength this way.
  static const std::shared_ptr<engine::Sprite> kBlob = [] {
    constexpr int kSize = 64;
    auto texture = engine::Texture::create(kSize, kSize);
    texture->setWrap(engine::Texture::Wrap::Clamp);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Maps pixel centres to -1 to 1 across the texture; column 0 becomes -0.984.
        const float dx = (float(x) + 0.5f) / kSize * 2.0f - 1.0f;
        const float dy = (float(y) + 0.5f) / kSize * 2.0f - 1.0f;
        // 1 at the centre and 0 at the rim and beyond, which leaves the corners of the square
        // clear.
        const float t = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
        // The smoothstep curve flattens the fade at both ends, so neither the middle nor the rim
        // shows a hard edge. Halfway out t is 0.5 and the curve gives 0.5, an alpha of 0.175.
        texture->setPixel(x, y, Color(0.05f, 0.10f, 0.05f, kShadowAlpha * t * t * (3.0f - 2.0f * t)));
      }
    }
    // With 32 pixels per unit the 64-pixel sprite has a radius of exactly 1, so the scale set
    // below is the shadow's radius in world units.
    return engine::Sprite::create(texture, {0, 0, float(kSize), float(kSize)}, {0.5f, 0.5f},
                                  float(kSize) / 2.0f);
  }();
  GameObject& blob = world.createObject("Shadow");
  // The height of the given point is ignored. The shadow lies 0.01 above the floor, because two
  // surfaces at the same height would flicker through each other.
  blob.transform().setPosition({at.x, 0.01f, at.z});
  // A sprite stands upright, so a quarter turn about x lays it flat.
  blob.transform().setEulerAngles({90, 0, 0});
  blob.transform().setLocalScale({radius, radius, 1});
  // Under everything else that blends.
  blob.addComponent<engine::SpriteRenderer>(kBlob).setSortingOrder(-100);
}

void buildLighting(World& world) {
  engine::RenderSettings::setSkyColors(kSkyTop, kSkyHorizon, kSkyGround);
  engine::RenderSettings::setAmbientLight(kAmbient);
  engine::RenderSettings::setFog(kSkyHorizon, kFogDensity);
  GameObject& sun = world.createObject("Sun");
  sun.transform().setEulerAngles(kSunAngles);
  auto& light = sun.addComponent<engine::Light>();
  light.setColor(kSunColor);
  light.setIntensity(kSunIntensity);

  GameObject& camera = world.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition(kCameraPosition);
  // Must follow setPosition, because the direction is worked out from where the camera stands.
  camera.transform().lookAt(kCameraTarget);
  camera.addComponent<engine::Camera>().setFieldOfView(kCameraFieldOfView);
}

void buildFloor(World& world) {
  // A field far bigger than the view, so its edge lies at the horizon where the sky's ground colour
  // takes over.
  // Lit per vertex: the field covers most of the screen, and a flat plane loses nothing by it.
  auto floor = Material::create(Material::kMobileDiffuse);
  floor->setMainTexture(art::CheckerTexture::make(256, 8, kFloorLight, kFloorDark));
  // The texture holds 8 squares a side, so 400 / (8 * 1.25) = 40 repeats make each square 1.25
  // units wide. Deriving it from the constants keeps the squares the same size if the floor grows.
  floor->setMainTextureScale({kFloorSize / (8.0f * kFloorCell), kFloorSize / (8.0f * kFloorCell)});
  // Cells of a few units, so the fog worked out at the vertices follows the distance closely.
  meshObject(world, "Floor", Mesh::plane(kFloorCells), floor, {0, 0, 0},
             {kFloorSize / 10.0f, 1, kFloorSize / 10.0f});
}

void buildMeshes(World& world) {
  meshObject(world, "Cube", Mesh::cube(), Material::create(Material::kDiffuse, kCubeColor), kCubePosition,
             {kCubeSize, kCubeSize, kCubeSize})
      .transform()
      .setEulerAngles({0, kCubeYaw, 0});
  meshObject(world, "Sphere", Mesh::sphere(32, 20), Material::create(Material::kMobileDiffuse, kSphereColor),
             {-1.5f, 0.6f, 1.4f}, {1.2f, 1.2f, 1.2f});
  meshObject(world, "Cylinder", Mesh::cylinder(32), Material::create(Material::kDiffuse, kCylinderColor),
             {-5.3f, 0.7f, 2.4f}, {0.8f, 0.7f, 0.8f});
  GameObject& capsule =
      meshObject(world, "Capsule", Mesh::capsule(), Material::create(Material::kDiffuse, kCapsuleColor),
                 {-0.4f, 0.3f, -2.3f}, {0.6f, 0.6f, 0.6f});
  // The 90 degrees about z lay the capsule on its side; its y of 0.3 is half its thickness, so it
  // touches the floor.
  capsule.transform().setEulerAngles({0, 20, 90});
  // The capsule is the one object given Spin here, so the slider's effect shows on it alone.
  capsule.addComponent<Spin>();
  // These names must match the ones given above, since the result of find is used directly. The
  // radius follows the object's width: 1.5 * 0.9 = 1.35 for the cube, 1.08 for the sphere and 0.72
  // for the cylinder.
  for (const char* name : {"Cube", "Sphere", "Cylinder"}) {
    const GameObject* object = world.find(name);
    const Vector3 at = object->transform().position();
    const float radius = object->transform().localScale().x * 0.9f;
    shadow(world, {at.x, 0, at.z}, radius);
  }
  // The capsule lies down, so its x scale says nothing of its length: the rule above would give
  // 0.54. The round shadow also stays right while the capsule turns.
  shadow(world, {-0.4f, 0, -2.3f}, 0.9f);

  // Glass over the right half of the cube and past it, drawn blended after every opaque thing.
  GameObject& glass =
      meshObject(world, "Glass", Mesh::quad(), Material::create(Material::kTransparentDiffuse, kGlassColor),
                 kGlassPosition, {kGlassSize.x, kGlassSize.y, 1.0f});
  glass.transform().setEulerAngles({0, -6, 0});
}

void buildFigures(World& world) {
  auto kit = Material::create(Material::kKit, kKitShorts);
  // The mask says which part of the kit a point belongs to, and the named colours below fill those
  // parts in, so one texture can serve kits of other colours.
  kit->setMainTexture(art::KitMaskTexture::make(3));
  kit->setColor("_Primary", kKitPrimary);
  kit->setColor("_Secondary", kKitSecondary);
  kit->setColor("_Skin", kKitSkin);
  auto shorts = Material::create(Material::kDiffuse, kKitShorts);
  auto boots = Material::create(Material::kDiffuse, kBootColor);
  // A yaw of 195 turns the figure to face the camera and slightly to the left. The other figure,
  // with 165, turns slightly to the right, so the two look a little inwards.
  figure(world, "KitFigure", {0.9f, 0, 0.4f}, 195.0f, kit, shorts, boots, true);
  shadow(world, {0.9f, 0, 0.4f}, 0.75f);

  auto training = Material::create(Material::kDiffuse);
  training->setMainTexture(
      art::GradientTexture::make(4, 64, Color(0.12f, 0.55f, 0.35f), Color(0.75f, 0.95f, 0.55f)));
  auto trainingLegs = Material::create(Material::kDiffuse);
  trainingLegs->setMainTexture(
      art::CheckerTexture::make(64, 4, Color(0.2f, 0.22f, 0.28f), Color(0.32f, 0.34f, 0.42f)));
  // No head of its own here: the training material has no skin area to sample, so the head keeps
  // the gradient.
  figure(world, "TexturedFigure", {-0.5f, 0, 2.2f}, 165.0f, training, trainingLegs, boots, false);
  shadow(world, {-0.5f, 0, 2.2f}, 0.75f);
}

void buildSprites(World& world) {
  const Color colors[3] = {{0.98f, 0.55f, 0.20f}, {0.25f, 0.78f, 0.65f}, {0.95f, 0.35f, 0.55f}};
  for (int i = 0; i < 3; ++i) {
    GameObject& card = world.createObject("Card" + std::to_string(i));
    // Each card moves 0.45 right and 0.3 down, less than its width of about 0.9, so the three
    // overlap.
    card.transform().setPosition({-4.6f + 0.45f * float(i), 2.75f - 0.3f * float(i), 4.5f});
    card.transform().setLocalScale({1.4f, 1.4f, 1.0f});
    auto& renderer = card.addComponent<engine::SpriteRenderer>(cardSprite(colors[i]));
    // All three cards share the same depth, so the sorting order alone decides that later cards
    // cover earlier ones.
    renderer.setSortingOrder(i);
    // The card is the same left and right, so the flipped one looks like its neighbours.
    renderer.setFlipX(i == 1);
  }
}

void buildText(World& world) {
  GameObject& title = world.createObject("Title");
  title.transform().setPosition({0, 4.3f, 4.0f});
  auto& text = title.addComponent<engine::TextMesh>("TURFMARK LEAGUE");
  text.setFontStyle(engine::Font::Style::Bold);
  text.setFontSize(64);
  text.setCharacterSize(0.15f);
  text.setColor(Color(1.0f, 1.0f, 1.0f));
  // A soft drop shadow just behind the title keeps it readable against the bright sky.
  GameObject& shade = world.createObject("TitleShadow");
  shade.transform().setParent(&title.transform(), false);
  // The offset is right, down and slightly further in z, which is away from the camera.
  shade.transform().setLocalPosition({0.06f, -0.06f, 0.05f});
  // The text, style, size and character size must repeat the title's, or the shadow no longer
  // lines up with the letters.
  auto& shadowText = shade.addComponent<engine::TextMesh>("TURFMARK LEAGUE");
  shadowText.setFontStyle(engine::Font::Style::Bold);
  shadowText.setFontSize(64);
  shadowText.setCharacterSize(0.15f);
  shadowText.setColor(Color(0.05f, 0.16f, 0.32f, 0.45f));
  // Puts the shadow before the title in the blending order, so the title is drawn over it.
  shadowText.setSortingOrder(-1);

  GameObject& subtitle = world.createObject("Subtitle");
  subtitle.transform().setPosition({0, 3.35f, 4.0f});
  auto& small = subtitle.addComponent<engine::TextMesh>("renderer showcase");
  small.setFontSize(48);
  small.setCharacterSize(0.1f);
  small.setColor(Color(0.10f, 0.22f, 0.40f));
}

void buildEffects(World& world) {
  // The cylinder mesh is 2 units high, so a y scale of 0.3 gives a height of 0.6, and raising the
  // centre by 0.3 stands it on the floor.
  meshObject(world, "Pedestal", Mesh::cylinder(32),
             Material::create(Material::kDiffuse, Color(0.85f, 0.85f, 0.88f)),
             kTrailCentre + Vector3(0, 0.3f, 0), {0.8f, 0.3f, 0.8f});

  GameObject& ball = meshObject(world, "TrailBall", Mesh::sphere(),
                                Material::create(Material::kUnlitTexture, Color(1.0f, 0.9f, 0.5f)),
                                kTrailCentre, {0.25f, 0.25f, 0.25f});
  // From its first frame Circle sets the ball's position outright, so the position given above is
  // only a starting value.
  ball.addComponent<Circle>();
  auto& trail = ball.addComponent<engine::TrailRenderer>(Material::create(Material::kParticlesAdditive));
  trail.setTime(kTrailSeconds);
  trail.setStartWidth(0.35f);
  // The tail narrows to nothing while its end colour fades to alpha 0, so the trail has no visible
  // cut where it ends.
  trail.setEndWidth(0.0f);
  trail.setStartColor(Color(1.0f, 0.85f, 0.35f, 0.9f));
  trail.setEndColor(Color(1.0f, 0.45f, 0.15f, 0.0f));
  // The ball covers about 3.2 units a second along the circle, or 0.053 in a sixtieth of a second,
  // so at that rate nearly every frame adds a point and the curve stays smooth.
  trail.setMinVertexDistance(0.05f);

  GameObject& fountain = world.createObject("Sparks");
  // Just above the pedestal's top at 0.6, so the sparks don't start inside it.
  fountain.transform().setPosition(kTrailCentre + Vector3(0, 0.62f, 0));
  // Tips the object's forward axis upwards, so that the cone of sparks points at the sky.
  fountain.transform().setEulerAngles({-90, 0, 0});
  auto& sparks = fountain.addComponent<engine::ParticleSystem>();
  sparks.setEmissionRate(kSparkRate);
  // With 80 sparks a second living 1.4 seconds, about 112 are in the air at once. Raising either
  // number raises that count.
  sparks.setStartLifetime(1.4f);
  sparks.setStartSpeed(3.2f);
  sparks.setStartSize(0.22f);
  sparks.setGravityModifier(0.35f);
  sparks.setShapeAngle(18.0f);
  sparks.setShapeRadius(0.15f);
  sparks.setStartColor(Color(1.0f, 0.75f, 0.35f));
  // Sparks fade to alpha 0 by the end of their life, so they don't vanish with a pop.
  sparks.setColorOverLifetime(Color(1.0f, 1.0f, 0.9f, 1.0f), Color(1.0f, 0.3f, 0.1f, 0.0f));
  sparks.setSizeOverLifetimeEnd(0.4f);
  sparks.setSimulationSpace(engine::ParticleSystem::SimulationSpace::World);

  world.createObject("Gizmo").addComponent<AxisGizmo>();
  world.find("Gizmo")->transform().setPosition({5.2f, 0.02f, -1.5f});
}

void buildCanvas(World& world) {
  const auto panel = art::PanelSprite::make(12);
  GameObject& canvasObject = world.createObject("Canvas");
  auto& canvas = canvasObject.addComponent<engine::Canvas>();
  canvas.setScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
  canvas.setReferenceResolution(kReferenceScreen);
  // Halfway between fitting the width and fitting the height, so a screen of another shape than
  // 1280 by 720 changes the interface's size by a middle amount.
  canvas.setMatchWidthOrHeight(0.5f);

  // The caption panel in the top-left corner.
  engine::RectTransform& caption = ScreenBuilder::element(
      canvasObject, "Caption", {{0, 1}, {0, 1}, {0, 1}, {kMargin, -kMargin}, {330, 92}});
  ScreenBuilder::panel(caption, panel, kPanelColor);
  // The anchors stretch over the whole caption, so the size is a difference from the parent: -32
  // and -20 leave 298 by 72, a border of 16 at the sides and 10 above and below.
  engine::RectTransform& captionText = ScreenBuilder::element(
      caption.gameObject(), "CaptionText", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-32, -20}});
  ScreenBuilder::label(captionText, "Showcase", {30, Color::white(), true, engine::TextAnchor::UpperLeft});
  // Takes the same area as the caption text; the two stay apart because one is aligned to the top
  // and the other to the bottom.
  engine::RectTransform& hintText = ScreenBuilder::element(
      caption.gameObject(), "HintText", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-32, -20}});
  ScreenBuilder::label(hintText, "Meshes, sprites, text, trail, sparks",
                       {17, Color(0.80f, 0.88f, 1.0f), false, engine::TextAnchor::LowerLeft});

  // The button in the bottom-right corner turns the sparks on and off.
  engine::Button& button = ScreenBuilder::button(
      canvasObject, "SparksButton", engine::Placement::at({1, 0}, {1, 0}, {-kMargin, kMargin}, kButtonSize),
      panel, kAccent, "SPARKS OFF", {22, Color::white(), true});
  // Kept as a reference that the callback tests, since the click comes long after this function
  // has returned.
  engine::Ref<engine::Text> labelRef(button.gameObject().getComponentInChildren<engine::Text>());
  button.onClick.subscribe([labelRef] {
    auto* sparks = World::current().findObjectOfType<engine::ParticleSystem>();
    if (!sparks) return;
    // The new state, the opposite of the present one. The label names what the next click will do,
    // so it reads SPARKS OFF while the sparks are on, which is also why the button is built with
    // that text.
    const bool on = !sparks->emissionEnabled();
    sparks->setEmissionEnabled(on);
    if (labelRef) labelRef->setText(on ? "SPARKS OFF" : "SPARKS ON");
  });

  // The slider in the bottom-left corner sets how fast the meshes spin.
  engine::RectTransform& sliderRect = ScreenBuilder::element(
      canvasObject, "SpinSlider", {{0, 0}, {0, 0}, {0, 0}, {kMargin, kMargin + 14.0f}, kSliderSize});
  auto& track = sliderRect.gameObject().addComponent<engine::Image>(panel, kPanelColor);
  track.setType(engine::Image::Type::Sliced);
  // Leaves 320 - 22 = 298 units, moved 7 to the left, so the area runs from 4 to 302 along the
  // track.
  engine::RectTransform& fillArea = ScreenBuilder::element(
      sliderRect.gameObject(), "Fill Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-7, 0}, {-22, -12}});
  // The extra width of 8 reaches 4 past the area at each end. A full fill therefore runs from 0 to
  // 306 and stops under the middle of the handle.
  engine::RectTransform& fill =
      ScreenBuilder::element(fillArea.gameObject(), "Fill", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {8, 0}});
  auto& fillImage = fill.gameObject().addComponent<engine::Image>(art::PanelSprite::make(6), kAccent);
  fillImage.setType(engine::Image::Type::Sliced);
  // Narrower than the track by one handle width, 28, so the handle's centre travels from 14 to 306
  // and its edges never leave the track.
  engine::RectTransform& handleArea = ScreenBuilder::element(
      sliderRect.gameObject(), "Handle Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-28, 0}});
  // As wide as the inset above, and 8 higher than the track, so it stands out 4 above and below.
  engine::RectTransform& handle = ScreenBuilder::element(handleArea.gameObject(), "Handle",
                                                         {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {28, 8}});
  auto& handleImage =
      handle.gameObject().addComponent<engine::Image>(art::PanelSprite::make(14), Color::white());
  handleImage.setType(engine::Image::Type::Sliced);
  auto& slider = sliderRect.gameObject().addComponent<engine::Slider>();
  slider.setFillRect(&fill);
  slider.setHandleRect(&handle);
  slider.setTargetGraphic(&handleImage);
  slider.setMinValue(0.0f);
  slider.setMaxValue(kMaxSpinDegreesPerSecond);
  // Comes after the range, so that 40 is measured against 0 to 180 and not against whatever range
  // a new slider has.
  slider.setValue(kSpinDegreesPerSecond);
  // Subscribed once the starting value is in place, so building the slider doesn't write the
  // speed. The lambda needs no capture, because the speed belongs to the file and not to an
  // object.
  slider.onValueChanged.subscribe([](float value) { spinDegreesPerSecond = value; });
  // Anchored to the track's top edge with its own pivot at the bottom, so the caption sits 6 units
  // above the track.
  engine::RectTransform& sliderCaption = ScreenBuilder::element(
      sliderRect.gameObject(), "SpinCaption", {{0, 1}, {0, 1}, {0, 0}, {4, 6}, {kSliderSize.x, 26}});
  ScreenBuilder::label(sliderCaption, "Spin speed",
                       {18, Color(0.08f, 0.12f, 0.20f), false, engine::TextAnchor::LowerLeft});
}

}  // namespace

void buildShowcase(World& world) {
  // The speed outlives a world, so without this a rebuilt scene would spin at the last slider
  // setting while its new slider shows 40.
  spinDegreesPerSecond = kSpinDegreesPerSecond;
  buildLighting(world);
  buildFloor(world);
  buildMeshes(world);
  buildFigures(world);
  buildSprites(world);
  buildText(world);
  buildEffects(world);
  buildCanvas(world);
}

}  // namespace scenes
