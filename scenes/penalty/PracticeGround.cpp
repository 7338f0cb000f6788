#include "scenes/penalty/PracticeGround.h"

#include <memory>
#include <string>

#include "art/penalty/GoalIcons.h"
#include "art/textures/PanelSprite.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Trace.h"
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
#include "penalty/SlowMotion.h"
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

constexpr Color kPanel{0.05f, 0.07f, 0.13f, 0.86f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f};
constexpr Color kGold{0.99f, 0.80f, 0.24f};
constexpr Vector2 kCornerButton{64.0f, 64.0f};
constexpr Vector2 kBoardSize{520.0f, 84.0f};
constexpr float kMargin = 18.0f;
constexpr const char* kHint = "SWIPE UP TO SHOOT  -  AIM FOR THE TARGET";

engine::TextStyle style(int size, Color colour) {
  return engine::TextStyle{size, colour, true, engine::TextAnchor::MiddleCenter, false};
}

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
  board.addComponent<engine::MeshRenderer>(material);
  // The computer shooter's set-up moves it along the goal for every new spot in this scene.
  board.addComponent<penalty::randomise_position>();
  auto& score = world.createObject("Practice score").addComponent<PracticeScore>();
  score.target = &board.transform();
  score.targetRadius = PracticeGround::kTargetSize / 2.0f;
  return score;
}

// A run that came to practice from the menu goes home after a while; one started here kicks on.
bool autoplayGoesHome() {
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
  score.label = &engine::ScreenBuilder::label(tally, "", style(26, kWhite));

  engine::RectTransform& hint = element(canvasObject, "Kicking hint", {0.5f, 1.0f},
                                        {0.0f, -kMargin * 2.0f - kBoardSize.y}, {600.0f, 36.0f});
  engine::ScreenBuilder::panel(hint, sprite, kPanel);
  engine::ScreenBuilder::label(hint, kHint, style(18, kWhite));
  if (auto* views = scene.views ? scene.views->getComponent<ShootOutViews>() : nullptr)
    views->kickingHint = &hint.gameObject();

  engine::Button& pause = engine::ScreenBuilder::button(
      canvasObject, "Pause",
      engine::Placement::at({0.0f, 1.0f}, {0.0f, 1.0f}, {kMargin, -kMargin}, kCornerButton), sprite, kPanel,
      "II", style(28, kWhite));
  pause.onClick.subscribe([&world] {
    engine::trace::event("click", {{"object", "Pause"}});
    penalty::SlowMotion* slow = penalty::SlowMotion::share.get();
    if (!slow) return;
    if (world.time().isPaused(engine::PauseHolder::Game)) {
      slow->unPause();
    } else {
      slow->pause();
    }
  });
  engine::Button& home = engine::ScreenBuilder::button(
      canvasObject, "Home",
      engine::Placement::at({0.0f, 1.0f}, {0.0f, 1.0f}, {kMargin * 2.0f + kCornerButton.x, -kMargin},
                            {110.0f, kCornerButton.y}),
      sprite, kPanel, "HOME", style(22, kWhite));
  home.onClick.subscribe([&world] {
    engine::trace::event("click", {{"object", "Home"}});
    world.loadScene(shell::SceneTable::MainMenu.name);
  });

  if (engine::launchOptions().autoplay) {
    engine::GameObject& autoplay = world.createObject("Autoplay");
    autoplay.addComponent<penalty::ShootOutPilot>();
    if (autoplayGoesHome()) {
      auto& leave = autoplay.addComponent<PracticeAutoplay>();
      leave.pause = &pause;
      leave.home = &home;
    }
  }
}

}  // namespace

void PracticeGround::build(ShootOutScene& scene) {
  if (KickerStage* stage = scene.kickerStage.get()) stage->playerTakesEveryKick = true;
  scene.world.createObject("Practice reset").addComponent<penalty::AutoResetAfterShootFinish>();
  screen(scene, target(scene));
}

}  // namespace scenes::shootout
