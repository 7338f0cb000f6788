#include "scenes/penalty/Kickers.h"

#include "art/figures/FigureRecipe.h"
#include "engine/animation/ClipPlayer.h"
#include "penalty/BallTarget.h"
#include "penalty/Panelty_kick.h"
#include "scenes/penalty/KickerStage.h"

namespace scenes::shootout {

namespace {

constexpr art::FigureKit kPlayerKit{
    {0.14f, 0.34f, 0.86f}, {0.96f, 0.96f, 0.96f}, {0.96f, 0.96f, 0.96f}, {0.14f, 0.34f, 0.86f},
    {0.10f, 0.10f, 0.12f}, {0.87f, 0.66f, 0.50f}, {0.18f, 0.12f, 0.08f}, 0};
constexpr art::FigureKit kComputerKit{
    {0.86f, 0.14f, 0.16f}, {0.98f, 0.85f, 0.20f}, {0.10f, 0.10f, 0.14f}, {0.86f, 0.14f, 0.16f},
    {0.10f, 0.10f, 0.12f}, {0.55f, 0.38f, 0.26f}, {0.08f, 0.06f, 0.05f}, 2};
constexpr float kShadowSize = 0.9f;

engine::GameObject& kicker(ShootOutScene& scene, const char* name, const art::FigureKit& kit) {
  engine::GameObject& figure = scene.world.createObject(name);
  art::makeFigure(figure, {kit, art::ClipLibrary::Cast::Kicker, kShadowSize});
  auto& kick = figure.addComponent<penalty::Panelty_kick>();
  kick.Trail = scene.ballTrail;
  kick.intersection = scene.marker ? &scene.marker->gameObject() : nullptr;
  figure.setActive(false);
  return figure;
}

}  // namespace

void Kickers::build(ShootOutScene& scene) {
  scene.playerKicker = &kicker(scene, penalty::Panelty_kick::kPlayerKicker, kPlayerKit);
  scene.computerKicker = &kicker(scene, penalty::Panelty_kick::kComputerKicker, kComputerKit);
  engine::GameObject& stageObject = scene.world.createObject("Kicker stage");
  auto& stage = stageObject.addComponent<KickerStage>();
  stage.playerKicker = scene.playerKicker;
  stage.computerKicker = scene.computerKicker;
  scene.kickerStage = &stage;
}

}  // namespace scenes::shootout
