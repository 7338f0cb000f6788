/*
 * Assembles a ground from sprites under one root object, either as flat layers or as upright
 * pieces round an arc. build() works from back to front with a rising sorting order, so the order
 * of its calls decides what covers what. Its wide layers go through band(), which works out size,
 * repeats and position for stretched(); ring() goes through upright() to the same helper, and each
 * piece is then moved and turned into place.
 */
#include "art/cricket/CricketBackdrop.h"

#include <cmath>
#include <string>

#include "art/cricket/CricketGround.h"
#include "art/football/StadiumTextures.h"
#include "art/textures/GradientTexture.h"
#include "engine/core/Quaternion.h"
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

// A sprite stretched to `size` world units under the root, its picture repeated `repeats` times each way.
GameObject& stretched(engine::World& world, GameObject& root, const std::string& name,
                      std::shared_ptr<engine::Sprite> sprite, Vector2 size, Vector2 repeats, int order) {
  GameObject& object = world.createObject(name);
  object.transform().setParent(&root.transform(), false);
  const Vector2 drawn = sprite->worldSize();
  // Dividing by the sprite's own size makes the result independent of it: a sprite 4 units wide
  // asked to fill 24 gets a scale of 6.
  object.transform().setLocalScale({size.x / drawn.x, size.y / drawn.y, 1.0f});
  // A material for this object alone, since repeats differ between pieces and upright() also sets
  // an offset on it.
  auto material = engine::Material::create(engine::Material::kSpritesDefault);
  material->setMainTextureScale(repeats);
  auto& renderer = object.addComponent<engine::SpriteRenderer>(std::move(sprite));
  renderer.setSharedMaterial(material);
  renderer.setSortingOrder(order);
  return object;
}

// A sprite stretched over a box, its picture repeated along x (and y when `tileY`) at its own size so
// that bands keep their proportions whatever the width.
GameObject& band(engine::World& world, GameObject& root, const std::string& name,
                 std::shared_ptr<engine::Sprite> sprite, float left, float right, float bottom, float top,
                 int order, bool tileY = false) {
  // Size and pivot are read here because the sprite is moved away below.
  const Vector2 drawn = sprite->worldSize();
  const float pivotY = sprite->pivot.y;
  const Vector2 size{right - left, top - bottom};
  // As many repeats as the stretch factor cancel out the stretch: 24 units over a 4 unit picture
  // draw six copies at natural width.
  const float across = size.x / drawn.x;
  GameObject& object =
      stretched(world, root, name, std::move(sprite), size, {across, tileY ? size.y / drawn.y : 1.0f}, order);
  // Adding the pivot's share of the height lands the lower edge on `bottom`, for a pivot at the
  // foot or in the middle alike.
  object.transform().setPosition({(left + right) * 0.5f, bottom + size.y * pivotY, 0.0f});
  return object;
}

std::shared_ptr<engine::Sprite> boardsSprite(float height) {
  auto boards = engine::Sprite::create(StadiumTextures::adBoards());
  boards->pivot = {0.5f, 0.0f};
  // Pixels per unit are chosen so one copy is exactly `height` world units tall, which lets band()
  // and upright() repeat it undistorted.
  boards->pixelsPerUnit = float(boards->texture->height()) / height;
  return boards;
}

// One stretch of upright pieces round the ring at `radius`, each a chord facing the middle, its picture
// repeated at its own proportions.
void upright(engine::World& world, GameObject& root, const CricketBackdrop::Ring& ring,
             const std::string& name, const std::shared_ptr<engine::Sprite>& sprite, float radius,
             float height, int order) {
  constexpr float kDegrees = 3.14159265f / 180.0f;
  // The defaults give 220 / 40 = 5.5 degrees a piece. segments must be above zero.
  const float step = (ring.toDegrees - ring.fromDegrees) / float(ring.segments);
  // A little wider than the chord, so neighbours meet without a gap.
  const float width = 2.0f * radius * std::sin(step * 0.5f * kDegrees) * 1.02f;
  const Vector2 drawn = sprite->worldSize();
  const float repeatWidth = drawn.x * height / drawn.y;
  for (int i = 0; i < ring.segments; ++i) {
    // The half step aims at the middle of each piece: with the defaults the first stands at -17.25
    // degrees.
    const float angle = ring.fromDegrees + step * (float(i) + 0.5f);
    GameObject& piece =
        stretched(world, root, name, sprite, {width, height}, {width / repeatWidth, 1.0f}, order);
    // Each piece takes up the picture where its neighbour left it, so boards read on round the ring.
    piece.getComponent<engine::SpriteRenderer>()->sharedMaterial()->setMainTextureOffset(
        {float(i) * width / repeatWidth, 0.0f});
    const float across = std::cos(angle * kDegrees);
    const float deep = std::sin(angle * kDegrees);
    piece.transform().setPosition(ring.centre + engine::Vector3{across, 0.0f, deep} * radius);
    // A piece at 90 degrees, straight along +z, needs no turn, while one at 0 degrees, on +x,
    // takes a quarter turn.
    piece.transform().setRotation(engine::Quaternion::euler(0.0f, 90.0f - angle, 0.0f));
  }
}

}  // namespace

GameObject& CricketBackdrop::build(engine::World& world, const Layout& layout) {
  GameObject& root = world.createObject("Ground");
  // Runs from -100 for the sky to -94 for the pitch strip; it must stay below 0 to remain behind
  // the figures.
  int order = kBackSortingOrder;
  const float boardsTop = layout.horizonY + kBoardsHeight;
  const float standsTop = boardsTop + layout.standsHeight;

  auto sky = engine::Sprite::create(GradientTexture::make(4, 64, kSkyLow, kSkyHigh));
  sky->pivot = {0.5f, 0.0f};
  band(world, root, "Sky", sky, layout.left, layout.right, boardsTop, layout.top, order++);
  band(world, root, "Stands", CricketGround::stands(), layout.left, layout.right, boardsTop, standsTop,
       order++);

  band(world, root, "Boards", boardsSprite(kBoardsHeight), layout.left, layout.right, layout.horizonY,
       boardsTop, order++);

  auto grass = engine::Sprite::create(CricketGround::outfield());
  grass->pivot = {0.5f, 0.0f};
  grass->pixelsPerUnit = CricketGround::kPixelsPerUnit;
  band(world, root, "Outfield", grass, layout.left, layout.right, layout.bottom, layout.horizonY, order++,
       true);
  // Drawn over the join of grass and boards; with the horizon at 0.6 it covers 0.42 to 0.72.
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
  // Width and depth scale separately, which squashes the strip to 12 by 0.9 units with the
  // defaults.
  pitch.transform().setLocalScale(
      {(layout.pitchRight - layout.pitchLeft) / size.x, layout.pitchDepth / size.y, 1.0f});
  pitch.addComponent<engine::SpriteRenderer>(strip).setSortingOrder(order);
  return root;
}

GameObject& CricketBackdrop::ring(engine::World& world, const Ring& ring) {
  GameObject& root = world.createObject("Stands");
  upright(world, root, ring, "Stand", CricketGround::stands(), ring.standsRadius, ring.standsHeight,
          kBackSortingOrder);
  // One order higher, so the boards cover the stands behind them where the two overlap.
  upright(world, root, ring, "Boards", boardsSprite(ring.boardsHeight), ring.boardsRadius, ring.boardsHeight,
          kBackSortingOrder + 1);
  return root;
}

}  // namespace art
