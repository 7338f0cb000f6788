/*
 * Turns the shoot-out's scene into free practice. build() tells the kicker stage that the player
 * takes every kick, adds the automatic reset, then makes the target with its PracticeScore and
 * lastly the screen, which gives that score the label it writes to. The kickers must be built
 * before this, since the stage is looked up in the scene. Under autoplay a pilot is added, and in
 * some runs a PracticeAutoplay that presses the corner buttons.
 */
#include "scenes/penalty/PracticeGround.h"

#include <memory>
#include <string>

#include "art/penalty/GoalIcons.h"
#include "art/textures/PanelSprite.h"
#include "engine/app/LaunchOptions.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Placement.h"
#include "engine/ui/ScreenBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyle.h"
#include "penalty/AutoResetAfterShootFinish.h"
#include "penalty/ShootOutPilot.h"
#include "penalty/randomise_position.h"
#include "scenes/penalty/KickerStage.h"
#include "scenes/penalty/PenaltyScreen.h"
#include "scenes/penalty/PracticeAutoplay.h"
#include "scenes/penalty/PracticeScore.h"
#include "scenes/penalty/ShootOutViews.h"
#include "shell/SceneTable.h"

namespace scenes::shootout {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr Color kPanel = PenaltyScreen::kPanel;
constexpr Color kWhite = PenaltyScreen::kWhite;
constexpr Color kGold{0.99f, 0.80f, 0.24f};
constexpr Vector2 kBoardSize{520.0f, 84.0f};
constexpr float kMargin = PenaltyScreen::kMargin;
constexpr float kHintWidth = 600.0f;
constexpr const char* kHint = "SWIPE UP TO SHOOT  -  AIM FOR THE TARGET";

engine::TextStyle style(int size, Color colour) {
  return engine::TextStyle{size, colour, true, engine::TextAnchor::MiddleCenter, false};
}

// The one anchor serves as both the parent's point and the element's own, so {0.5, 1} hangs an
// element by its top edge from its parent's top edge, and a negative y moves it down.
engine::RectTransform& element(engine::GameObject& parent, const char* name, Vector2 anchor, Vector2 position,
                               Vector2 size) {
  return engine::ScreenBuilder::element(parent, name, engine::Placement::at(anchor, anchor, position, size));
}

PracticeScore& target(ShootOutScene& scene) {
  engine::World& world = scene.world;
  engine::GameObject& board = world.createObject("Practice target");
  board.transform().setPosition(Vector3(0.0f, PracticeGround::kTargetHeight, PracticeGround::kTargetZ));
  board.transform().setLocalScale(Vector3(PracticeGround::kTargetSize, PracticeGround::kTargetSize, 1.0f));
  auto material = engine::Material::create(engine::Material::kSpritesDefault);
  material->setMainTexture(art::GoalIcons::practiceTarget());
  board.addComponent<engine::MeshFilter>(engine::Mesh::quad());
  // The quad is scaled to kTargetSize, and the score's radius below is half of that, 0.55, so the
  // drawn target and the counted one change together.
  board.addComponent<engine::MeshRenderer>(material);
  // The computer shooter's set-up moves it along the goal for every new spot in this scene.
  board.addComponent<penalty::randomise_position>();
  auto& score = world.createObject("Practice score").addComponent<PracticeScore>();
  // The score keeps the transform, not a position, because the target moves between kicks.
  score.target = &board.transform();
  score.targetRadius = PracticeGround::kTargetSize / 2.0f;
  return score;
}

// A run that came to practice from the menu goes home after a while; one started here kicks on.
bool autoplayGoesHome() {
  // The launch option may give the scene by name or by build index written as text, so both forms
  // are compared. Only a run that names this scene stays.
  const std::string& first = engine::launchOptions().scene;
  return first != shell::SceneTable::SimpleSoundLogic.name &&
         first != std::to_string(shell::SceneTable::SimpleSoundLogic.buildIndex);
}

void screen(ShootOutScene& scene, PracticeScore& score) {
  engine::World& world = scene.world;
  engine::GameObject& canvasObject = PenaltyScreen::canvas(world, "Screen");
  const auto sprite = art::PanelSprite::make(14);

  engine::RectTransform& board = element(canvasObject, "Tally", {0.5f, 1.0f}, {0.0f, -kMargin}, kBoardSize);
  engine::ScreenBuilder::panel(board, sprite, kPanel);
  engine::RectTransform& title =
      element(board.gameObject(), "Title", {0.5f, 1.0f}, {0.0f, -8.0f}, {kBoardSize.x, 30.0f});
  engine::ScreenBuilder::label(title, "FREE PRACTICE", style(22, kGold));
  engine::RectTransform& tally =
      element(board.gameObject(), "Kicks", {0.5f, 0.0f}, {0.0f, 10.0f}, {kBoardSize.x, 36.0f});
  // Left empty here: PracticeScore writes the first tally when it starts.
  score.label = &engine::ScreenBuilder::label(tally, "", style(26, kWhite));

  // The board ends at 18 + 84 = 102 from the top, and one more margin puts the hint at 120.
  engine::GameObject& hint = PenaltyScreen::hint(canvasObject, "Kicking hint", kMargin * 2.0f + kBoardSize.y,
                                                 kHintWidth, sprite, kHint, PenaltyScreen::kShotKeys);
  // The views get the hint to work with; a scene without them simply keeps it as built.
  if (auto* views = scene.views ? scene.views->getComponent<ShootOutViews>() : nullptr)
    views->kickingHint = &hint;
  const PenaltyScreen::CornerButtons corner = PenaltyScreen::cornerButtons(canvasObject, sprite);
  engine::Button& pause = corner.pause;
  engine::Button& home = corner.home;

  if (engine::launchOptions().autoplay) {
    engine::GameObject& autoplay = world.createObject("Autoplay");
    autoplay.addComponent<penalty::ShootOutPilot>();
    if (autoplayGoesHome()) {
      // The buttons can be set after the component is added, because it reads them only once
      // enough kicks have been decided.
      auto& leave = autoplay.addComponent<PracticeAutoplay>();
      leave.pause = &pause;
      leave.home = &home;
    }
  }
}

}  // namespace

void PracticeGround::build(ShootOutScene& scene) {
  // Without a stage in the scene this is skipped, and nothing later sets it.
  if (KickerStage* stage = scene.kickerStage.get()) stage->playerTakesEveryKick = true;
  scene.world.createObject("Practice reset").addComponent<penalty::AutoResetAfterShootFinish>();
  // target() runs first, as the argument, so the score exists before screen() gives it a label.
  screen(scene, target(scene));
}

}  // namespace scenes::shootout
