/*
 * Makes the pool of wall figures, all inactive, and hands them to one penalty::Wall component. For
 * each figure the dress, the body and the number materials go into the wall's own lists, in figure
 * order. The goal's posts are copied over at the end, so the goal has to be built before the wall.
 */
#include "scenes/penalty/DefensiveWall.h"

#include <fmt/format.h>

#include "art/figures/FigureRecipe.h"
#include "art/figures/HumanoidSkeleton.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "penalty/GoalDetermine.h"
#include "penalty/Tags.h"
#include "penalty/Wall.h"
#include "scenes/penalty/BodyColliders.h"
#include "scenes/penalty/SideKits.h"
#include "scenes/penalty/WallKit.h"

namespace scenes::shootout {

namespace {

using engine::Color;
using engine::Vector3;
using Sk = art::HumanoidSkeleton;

// Each figure a different person in the same kit.
constexpr Color kSkins[] = {{0.87f, 0.66f, 0.50f}, {0.55f, 0.38f, 0.26f}, {0.95f, 0.78f, 0.64f},
                            {0.36f, 0.24f, 0.16f}, {0.76f, 0.56f, 0.40f}, {0.66f, 0.46f, 0.32f}};
constexpr Color kHair[] = {{0.18f, 0.12f, 0.08f}, {0.06f, 0.05f, 0.04f}, {0.62f, 0.44f, 0.20f},
                           {0.08f, 0.06f, 0.05f}, {0.30f, 0.18f, 0.10f}, {0.85f, 0.70f, 0.40f}};
constexpr float kShadowSize = 0.9f;
// Each figure's shirt number, on the back and small on the chest.
constexpr int kNumbers[] = {4, 5, 6, 8, 14, 17};
struct Decal {
  const char* name;
  Vector3 at;  // on the chest bone, in the figure's upright frame
  float size;
  float turn;
};
// A quad shows its face to a view along +z, so the back number needs no turn, while the one on the
// chest, at positive z, is turned by 180 degrees to be read from the front.
constexpr Decal kDecals[] = {{"Number back", {0.0f, 0.02f, -0.138f}, 0.22f, 0.0f},
                             {"Number chest", {-0.09f, 0.1f, 0.138f}, 0.09f, 180.0f}};
// Bare hands guard the body: a little bigger than the arms.
constexpr BodyColliders kBody{0.17f, 0.08f, 0.09f, 0.13f};

// The number drawn on the shirt, front and back, each a material of its own for the wall to tint.
void number(engine::GameObject& figure, int value, penalty::Wall& wall) {
  // A figure without a chest bone gets no number and adds nothing to the wall's list.
  engine::Transform* chest = figure.transform().findDeep(Sk::kChest);
  if (!chest) return;
  auto picture = engine::Resources::global().get<engine::Texture>(fmt::format("Numbers/number{}", value));
  // The decals are given in the upright frame but hang on the bone, whose own axes are turned by
  // the bind rotation. Its inverse cancels that turn, for the offset and the facing alike.
  const engine::Quaternion unbind = engine::Quaternion::inverse(Sk::bindRotation(Sk::kChest));
  for (const Decal& decal : kDecals) {
    engine::GameObject& piece = figure.world().createObject(decal.name);
    piece.transform().setParent(chest, false);
    piece.transform().setLocalPosition(unbind * decal.at);
    piece.transform().setLocalRotation(unbind * engine::Quaternion::euler(0.0f, decal.turn, 0.0f));
    piece.transform().setLocalScale(Vector3(decal.size, decal.size, 1.0f));
    auto material = engine::Material::create(engine::Material::kTransparentDiffuse, Color::white());
    material->setMainTexture(picture);
    piece.addComponent<engine::MeshFilter>(engine::Mesh::quad());
    piece.addComponent<engine::MeshRenderer>(material);
    // Two materials per figure, back then chest: when every figure has a chest bone, figure index
    // 2 owns entries 4 and 5.
    wall._numbers.push_back(material);
  }
}

}  // namespace

void DefensiveWall::build(ShootOutScene& scene) {
  engine::World& world = scene.world;
  engine::GameObject& object = world.createObject("Wall");
  auto& wall = object.addComponent<penalty::Wall>();
  object.addComponent<WallKit>();
  for (int i = 0; i < kFigures; ++i) {
    engine::GameObject& figure = world.createObject(fmt::format("Wall figure {}", i + 1));
    art::FigureKit kit = SideKits::kComputer;
    // The modulo lets the pool outgrow the tables: with six entries, a seventh figure would take
    // the first skin, hair and number again.
    kit.skin = kSkins[i % std::size(kSkins)];
    kit.hair = kHair[i % std::size(kHair)];
    wall._dresses.push_back(art::makeFigure(figure, {kit, art::ClipLibrary::Cast::Wall, kShadowSize}));
    figure.setTag(penalty::kTagWall);
    // Kinematic, so the body follows its transform and is not pushed about by the ball.
    figure.addComponent<engine::Rigidbody>().setKinematic(true);
    // Colliders and number look up bones by name, so both come after makeFigure has built the
    // skeleton.
    kBody.addTo(figure);
    number(figure, kNumbers[i % std::size(kNumbers)], wall);
    figure.setActive(false);
    // Added once per figure, like the dress above, so the same index means the same figure in both
    // lists.
    wall._bodiesEditor.emplace_back(&figure);
  }
  // Without a goal in the scene the wall's pole references are left unset here.
  if (penalty::GoalDetermine* goal = scene.goal.get()) {
    wall._poleLeft = goal->_poleLeft;
    wall._poleRight = goal->_poleRight;
  }
  scene.wall = &wall;
}

}  // namespace scenes::shootout
