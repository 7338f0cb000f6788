#include "scenes/penalty/DefensiveWall.h"

#include <fmt/format.h>

#include "art/figures/FigureRecipe.h"
#include "engine/physics/Rigidbody.h"
#include "penalty/GoalDetermine.h"
#include "penalty/Tags.h"
#include "penalty/Wall.h"
#include "scenes/penalty/BodyColliders.h"
#include "scenes/penalty/SideKits.h"
#include "scenes/penalty/WallKit.h"

namespace scenes::shootout {

namespace {

using engine::Color;

// Each figure a different person in the same kit.
constexpr Color kSkins[] = {{0.87f, 0.66f, 0.50f}, {0.55f, 0.38f, 0.26f}, {0.95f, 0.78f, 0.64f},
                            {0.36f, 0.24f, 0.16f}, {0.76f, 0.56f, 0.40f}, {0.66f, 0.46f, 0.32f}};
constexpr Color kHair[] = {{0.18f, 0.12f, 0.08f}, {0.06f, 0.05f, 0.04f}, {0.62f, 0.44f, 0.20f},
                           {0.08f, 0.06f, 0.05f}, {0.30f, 0.18f, 0.10f}, {0.85f, 0.70f, 0.40f}};
constexpr float kShadowSize = 0.9f;
// Bare hands guard the body: a little bigger than the arms.
constexpr BodyColliders kBody{0.17f, 0.08f, 0.09f, 0.13f};

}  // namespace

void DefensiveWall::build(ShootOutScene& scene) {
  engine::World& world = scene.world;
  engine::GameObject& object = world.createObject("Wall");
  auto& wall = object.addComponent<penalty::Wall>();
  object.addComponent<WallKit>();
  for (int i = 0; i < kFigures; ++i) {
    engine::GameObject& figure = world.createObject(fmt::format("Wall figure {}", i + 1));
    art::FigureKit kit = SideKits::kComputer;
    kit.skin = kSkins[i % std::size(kSkins)];
    kit.hair = kHair[i % std::size(kHair)];
    wall._dresses.push_back(art::makeFigure(figure, {kit, art::ClipLibrary::Cast::Wall, kShadowSize}));
    figure.setTag(penalty::kTagWall);
    figure.addComponent<engine::Rigidbody>().setKinematic(true);
    kBody.addTo(figure);
    figure.setActive(false);
    wall._bodiesEditor.emplace_back(&figure);
  }
  if (penalty::GoalDetermine* goal = scene.goal.get()) {
    wall._poleLeft = goal->_poleLeft;
    wall._poleRight = goal->_poleRight;
  }
  scene.wall = &wall;
}

}  // namespace scenes::shootout
