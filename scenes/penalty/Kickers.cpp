/*
 * Makes two kicker figures that differ only in name and kit, inactive at first, and hands both to
 * a KickerStage that switches them on by turn. The ball's trail and the marker are read from the
 * scene, so they have to be in it before build() runs. The stage goes back into the scene, where
 * practice finds it to change who kicks.
 */
#include "scenes/penalty/Kickers.h"

#include "art/figures/FigureRecipe.h"
#include "engine/animation/ClipPlayer.h"
#include "penalty/BallTarget.h"
#include "penalty/Panelty_kick.h"
#include "scenes/penalty/KickerStage.h"
#include "scenes/penalty/SideKits.h"

namespace scenes::shootout {

namespace {

constexpr float kShadowSize = 0.9f;

engine::GameObject& kicker(ShootOutScene& scene, const char* name, const art::FigureKit& kit) {
  engine::GameObject& figure = scene.world.createObject(name);
  art::makeFigure(figure, {kit, art::ClipLibrary::Cast::Kicker, kShadowSize});
  auto& kick = figure.addComponent<penalty::Panelty_kick>();
  kick.Trail = scene.ballTrail;
  // Read once, here: a marker put into the scene later would not reach this kick.
  kick.intersection = scene.marker ? &scene.marker->gameObject() : nullptr;
  figure.setActive(false);
  return figure;
}

}  // namespace

void Kickers::build(ShootOutScene& scene) {
  scene.playerKicker = &kicker(scene, penalty::Panelty_kick::kPlayerKicker, SideKits::kPlayer);
  scene.computerKicker = &kicker(scene, penalty::Panelty_kick::kComputerKicker, SideKits::kComputer);
  engine::GameObject& stageObject = scene.world.createObject("Kicker stage");
  auto& stage = stageObject.addComponent<KickerStage>();
  stage.playerKicker = scene.playerKicker;
  stage.computerKicker = scene.computerKicker;
  scene.kickerStage = &stage;
}

}  // namespace scenes::shootout
