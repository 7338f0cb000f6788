#include "art/cricket/CricketBackdrop.h"

#include <string>

#include "art/cricket/CricketGround.h"
#include "art/football/StadiumTextures.h"
#include "art/textures/GradientTexture.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace art {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kSkyLow = Color::fromBytes(196, 222, 246);
constexpr Color kSkyHigh = Color::fromBytes(86, 146, 222);
constexpr float kBoardsHeight = 0.55f;
constexpr float kRopeHeight = 0.3f;
// How far in from each side the sightscreens stand.
constexpr float kSightscreenInset = 1.4f;
constexpr float kSightscreenScale = 0.8f;

// A sprite stretched over a box, its picture repeated along x (and y when `tileY`) at its own size so
// that bands keep their proportions whatever the width.
GameObject& band(engine::World& world, GameObject& root, const std::string& name,
                 std::shared_ptr<engine::Sprite> sprite, float left, float right, float bottom, float top,
                 int order, bool tileY = false) {
  GameObject& object = world.createObject(name);
  object.transform().setParent(&root.transform(), false);
  const Vector2 size = sprite->worldSize();
  const float across = (right - left) / size.x;
  const float up = (top - bottom) / size.y;
  object.transform().setPosition({(left + right) * 0.5f, bottom + size.y * up * sprite->pivot.y, 0.0f});
  object.transform().setLocalScale({across, up, 1.0f});
  auto material = engine::Material::create(engine::Material::kSpritesDefault);
  material->setMainTextureScale({across, tileY ? up : 1.0f});
  auto& renderer = object.addComponent<engine::SpriteRenderer>(std::move(sprite));
  renderer.setSharedMaterial(material);
  renderer.setSortingOrder(order);
  return object;
}

}  // namespace

GameObject& CricketBackdrop::build(engine::World& world, const Layout& layout) {
  GameObject& root = world.createObject("Ground");
  int order = kBackSortingOrder;
  const float boardsTop = layout.horizonY + kBoardsHeight;
  const float standsTop = boardsTop + layout.standsHeight;

  auto sky = engine::Sprite::create(GradientTexture::make(4, 64, kSkyLow, kSkyHigh));
  sky->pivot = {0.5f, 0.0f};
  band(world, root, "Sky", sky, layout.left, layout.right, boardsTop, layout.top, order++);
  band(world, root, "Stands", CricketGround::stands(), layout.left, layout.right, boardsTop, standsTop,
       order++);

  auto boards = engine::Sprite::create(StadiumTextures::adBoards());
  boards->pivot = {0.5f, 0.0f};
  boards->pixelsPerUnit = float(boards->texture->height()) / kBoardsHeight;
  band(world, root, "Boards", boards, layout.left, layout.right, layout.horizonY, boardsTop, order++);

  auto grass = engine::Sprite::create(CricketGround::outfield());
  grass->pivot = {0.5f, 0.0f};
  grass->pixelsPerUnit = CricketGround::kPixelsPerUnit;
  band(world, root, "Outfield", grass, layout.left, layout.right, layout.bottom, layout.horizonY, order++,
       true);
  band(world, root, "Rope", CricketGround::boundaryRope(), layout.left, layout.right,
       layout.horizonY - kRopeHeight * 0.6f, layout.horizonY + kRopeHeight * 0.4f, order++);

  for (const float end : {layout.left + kSightscreenInset, layout.right - kSightscreenInset}) {
    GameObject& screen = world.createObject("Sightscreen");
    screen.transform().setParent(&root.transform(), false);
    screen.transform().setPosition({end, layout.horizonY + 0.1f, 0.0f});
    screen.transform().setLocalScale({kSightscreenScale, kSightscreenScale, 1.0f});
    screen.addComponent<engine::SpriteRenderer>(CricketGround::sightscreen()).setSortingOrder(order);
  }
  ++order;

  GameObject& pitch = world.createObject("Pitch strip");
  pitch.transform().setParent(&root.transform(), false);
  const auto strip = CricketGround::pitchStrip();
  const Vector2 size = strip->worldSize();
  pitch.transform().setPosition(
      {(layout.pitchLeft + layout.pitchRight) * 0.5f, layout.groundY - layout.pitchDepth * 0.5f, 0.0f});
  pitch.transform().setLocalScale(
      {(layout.pitchRight - layout.pitchLeft) / size.x, layout.pitchDepth / size.y, 1.0f});
  pitch.addComponent<engine::SpriteRenderer>(strip).setSortingOrder(order);
  return root;
}

}  // namespace art
