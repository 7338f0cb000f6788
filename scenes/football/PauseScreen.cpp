#include "scenes/football/PauseScreen.h"

#include <memory>
#include <string>

#include "engine/ui/ButtonShortcut.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyboardNavigator.h"
#include "scenes/menus/MenuScreen.h"
#include "shell/PauseScript.h"
#include "shell/SceneFlow.h"

namespace scenes::match {

namespace {

using engine::Vector2;
using menus::MenuScreen;

// Over the match screen and its end screen.
constexpr int kSortOrder = 10;
constexpr Vector2 kHudButton{64.0f, 64.0f};
constexpr Vector2 kMenuButton{320.0f, 64.0f};
constexpr std::string_view kCorner = "Pause corner";

}  // namespace

shell::PauseScript& buildPauseScreen(engine::World& world, std::string_view restartScene,
                                     PauseButton button) {
  MenuScreen s(world);
  s.canvas().getComponent<engine::Canvas>()->setSortOrder(kSortOrder);
  engine::GameObject& canvas = s.canvas();

  auto& pause = canvas.addComponent<shell::PauseScript>();
  const engine::Ref<shell::PauseScript> pauseRef(pause);
  // Escape reaches both the pause button's shortcut and the open menu's back key, in either order:
  // one press is one pause or one resume, never a resume and a new pause.
  auto toggledInFrame = std::make_shared<long long>(-1);
  const auto pauseOrResume = [pauseRef, toggledInFrame] {
    if (!pauseRef) return;
    const long long frame = pauseRef->gameObject().world().time().frameCount();
    if (frame == *toggledInFrame) return;
    *toggledInFrame = frame;
    pauseRef->pause();
  };
  // Made before the menu, which covers them while it is up.
  engine::Button* pauseButton = nullptr;
  if (button == PauseButton::InCorner) {
    // One object, so a scene can hide the corner (and with it the keys) where there is nothing to pause.
    engine::GameObject& corner = s.fill(canvas, std::string(kCorner)).gameObject();
    pauseButton = &s.button(corner, "Pause", "II", MenuScreen::kInk, {0.0f, 1.0f}, {16, -16}, kHudButton,
                            pauseOrResume);
    s.button(corner, "Faster", ">>", MenuScreen::kInk, {0.0f, 1.0f}, {88, -16}, kHudButton, [pauseRef] {
      if (pauseRef) pauseRef->Increasetime();
    });
    s.button(corner, "Normal speed", "1x", MenuScreen::kInk, {0.0f, 1.0f}, {160, -16}, kHudButton,
             [pauseRef] {
               if (pauseRef) pauseRef->Normalime();
             });
  }

  engine::RectTransform& card = s.modal("pausemenu", "PAUSED", {440, 380}, pauseOrResume);
  engine::Button& resume = s.button(card.gameObject(), "Resume", "RESUME", MenuScreen::kGreen, {0.5f, 1.0f},
                                    {0, -96}, kMenuButton, pauseOrResume);
  s.button(card.gameObject(), "Restart", "RESTART", MenuScreen::kOrange, {0.5f, 1.0f}, {0, -180}, kMenuButton,
           [pauseRef, restart = std::string(restartScene)] {
             if (pauseRef) pauseRef->loadScene(restart);
           });
  s.button(card.gameObject(), "Home", "HOME", MenuScreen::kBlue, {0.5f, 1.0f}, {0, -264}, kMenuButton,
           [pauseRef] {
             if (pauseRef) pauseRef->loadScene(std::string(shell::SceneFlow::kMainMenu));
           });
  engine::GameObject& menu = MenuScreen::layerOf(card);
  pause.pausemenu = &menu;
  // The keyboard works the menu only while it is up: during play the arrows move the players.
  auto& keys = menu.addComponent<engine::KeyboardNavigator>();
  keys.preferred = {&resume};
  keys.onBack.subscribe(keys, pauseOrResume);

  if (pauseButton) {
    auto& shortcut = canvas.addComponent<engine::ButtonShortcut>();
    shortcut.button = pauseButton;
    shortcut.keys = {engine::KeyCode::Escape, engine::KeyCode::P};
  }
  return pause;
}

engine::GameObject* pauseCorner(shell::PauseScript& pause) {
  engine::Transform* corner = pause.transform().find(kCorner);
  return corner ? &corner->gameObject() : nullptr;
}

}  // namespace scenes::match
