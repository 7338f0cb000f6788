/*
 * Builds the canvas, corner buttons, pause card and hints of a penalty scene out of ScreenBuilder
 * pieces. The pause button, its shortcut keys and the card's RESUME all end in pauseOrResume(),
 * and both HOME buttons in goHome(), so each action has one path. The card is not shown by the
 * click itself: PauseCard, on the canvas, follows the clock's pause state. Callers make the canvas
 * first, then pass it to cornerButtons() and hint().
 */
#include "scenes/penalty/PenaltyScreen.h"

#include <string>
#include <utility>

#include "engine/core/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonShortcut.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/Placement.h"
#include "engine/ui/ScreenBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyle.h"
#include "penalty/SlowMotion.h"
#include "scenes/penalty/PauseCard.h"
#include "shell/SceneTable.h"

namespace scenes::shootout {

namespace {

using engine::Placement;
using engine::TextStyle;
using engine::Vector2;

constexpr Vector2 kReferenceScreen{1280.0f, 720.0f};
constexpr Vector2 kCornerButton{64.0f, 64.0f};
constexpr Vector2 kHomeButton{110.0f, 64.0f};
constexpr Vector2 kCardSize{380.0f, 270.0f};
constexpr Vector2 kCardButton{260.0f, 62.0f};
constexpr float kHintHeight = 36.0f;
// The keys' card stands at the right, clear of the sound buttons and of the hint under the board.
constexpr float kKeyCardTop = 180.0f;
constexpr float kKeyCardWidth = 230.0f;
constexpr float kKeyLineHeight = 26.0f;
// Used above the first line and below the last, so it counts twice in the card's height.
constexpr float kKeyCardPadding = 8.0f;

TextStyle style(int size, engine::Color colour) {
  return TextStyle{size, colour, true, engine::TextAnchor::MiddleCenter, false};
}

// Slow motion keeps its own clock out of a paused game; without it the game's pause alone does.
void pauseOrResume(engine::World& world) {
  engine::trace::event("click", {{"object", "Pause"}});
  // Asked before anything changes, and of the Game holder only, so that a pause held for another
  // reason does not turn this click into a resume.
  const bool paused = world.time().isPaused(engine::PauseHolder::Game);
  // When slow motion exists it handles the whole toggle, and the return below keeps this function
  // from setting the world's pause as well.
  if (penalty::SlowMotion* slow = penalty::SlowMotion::share.get()) {
    if (paused) {
      slow->unPause();
    } else {
      slow->pause();
    }
    return;
  }
  world.time().setPaused(!paused);
}

void goHome(engine::World& world) {
  engine::trace::event("click", {{"object", "Home"}});
  world.loadScene(shell::SceneTable::MainMenu.name);
}

void pauseCard(engine::GameObject& canvas, const std::shared_ptr<engine::Sprite>& sprite) {
  // The click handlers outlive this call, so they capture this pointer by value and not the local
  // references.
  engine::World* world = &canvas.world();
  engine::RectTransform& card = engine::ScreenBuilder::element(
      canvas, "Paused card", Placement::at({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, kCardSize));
  engine::ScreenBuilder::panel(card, sprite, PenaltyScreen::kPanel);
  engine::RectTransform& title = engine::ScreenBuilder::element(
      card.gameObject(), "Title",
      Placement::at({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -22.0f}, {kCardSize.x, 44.0f}));
  engine::ScreenBuilder::label(title, "PAUSED", style(34, PenaltyScreen::kWhite));
  engine::Button& resume = engine::ScreenBuilder::button(
      card.gameObject(), "Resume", Placement::at({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -86.0f}, kCardButton),
      sprite, PenaltyScreen::kGreen, "RESUME", style(26, PenaltyScreen::kWhite));
  resume.onClick.subscribe([world] { pauseOrResume(*world); });
  engine::Button& home = engine::ScreenBuilder::button(
      card.gameObject(), "Home", Placement::at({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -164.0f}, kCardButton),
      sprite, PenaltyScreen::kBlue, "HOME", style(26, PenaltyScreen::kWhite));
  home.onClick.subscribe([world] { goHome(*world); });
  engine::RectTransform& keys = engine::ScreenBuilder::element(
      card.gameObject(), "Keys",
      Placement::at({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 10.0f}, {kCardSize.x, 26.0f}));
  // Escape is not handled by the card: it works through the shortcut that cornerButtons() puts on
  // the pause button.
  engine::ScreenBuilder::label(keys, "RETURN CHOOSES  -  ESC PLAYS ON", style(15, PenaltyScreen::kSubtle));
  // The card's keys work only its own buttons: the arrows aim and keep goal in play.
  auto& navigator = card.gameObject().addComponent<engine::KeyboardNavigator>();
  navigator.ownControlsOnly = true;
  navigator.preferred = {&resume};
  // Hidden until PauseCard finds the game paused. That component sits on the canvas, so switching
  // the card off does not switch off the object that has to show it again.
  card.gameObject().setActive(false);
  canvas.addComponent<PauseCard>().card = &card.gameObject();
}

}  // namespace

engine::GameObject& PenaltyScreen::canvas(engine::World& world, std::string name) {
  engine::GameObject& object = world.createObject(std::move(name));
  auto& canvas = object.addComponent<engine::Canvas>();
  canvas.setScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
  canvas.setReferenceResolution(kReferenceScreen);
  // Halfway between following the window's width and its height, so that a window that is not 16:9
  // is not scaled by one side alone.
  canvas.setMatchWidthOrHeight(0.5f);
  return object;
}

PenaltyScreen::CornerButtons PenaltyScreen::cornerButtons(engine::GameObject& canvas,
                                                          const std::shared_ptr<engine::Sprite>& sprite) {
  engine::World* world = &canvas.world();
  engine::Button& pause = engine::ScreenBuilder::button(
      canvas, "Pause", Placement::at({0.0f, 1.0f}, {0.0f, 1.0f}, {kMargin, -kMargin}, kCornerButton), sprite,
      kPanel, "II", style(28, kWhite));
  pause.onClick.subscribe([world] { pauseOrResume(*world); });
  engine::Button& home = engine::ScreenBuilder::button(
      canvas, "Home",
      Placement::at({0.0f, 1.0f}, {0.0f, 1.0f}, {kMargin * 2.0f + kCornerButton.x, -kMargin}, kHomeButton),
      sprite, kPanel, "HOME", style(22, kWhite));
  home.onClick.subscribe([world] { goHome(*world); });
  auto& shortcut = canvas.addComponent<engine::ButtonShortcut>();
  // The keys work the button itself, so they run the same click handler as the pointer and need no
  // pause code of their own.
  shortcut.button = &pause;
  shortcut.keys = {engine::KeyCode::Escape, engine::KeyCode::P};
  pauseCard(canvas, sprite);
  return {pause, home};
}

engine::GameObject& PenaltyScreen::hint(engine::GameObject& canvas, const std::string& name, float top,
                                        float width, const std::shared_ptr<engine::Sprite>& sprite,
                                        const std::string& pointerLine,
                                        const std::vector<std::string>& keyLines) {
  // An element that fills the canvas and holds both panels, so that the caller can show or hide
  // the pointer line and the keys' card together through the object returned.
  engine::RectTransform& whole = engine::ScreenBuilder::element(canvas, name, Placement::fill());
  engine::RectTransform& pointer = engine::ScreenBuilder::element(
      whole.gameObject(), "Pointer",
      Placement::at({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -top}, {width, kHintHeight}));
  engine::ScreenBuilder::panel(pointer, sprite, kPanel);
  engine::ScreenBuilder::label(pointer, pointerLine, style(18, kWhite));

  // The card grows with its lines: the four of kShotKeys give 4 * 26 + 2 * 8 = 120.
  const float cardHeight = kKeyLineHeight * static_cast<float>(keyLines.size()) + 2.0f * kKeyCardPadding;
  engine::RectTransform& card = engine::ScreenBuilder::element(
      whole.gameObject(), "Keys",
      Placement::at({1.0f, 1.0f}, {1.0f, 1.0f}, {-kMargin, -kKeyCardTop}, {kKeyCardWidth, cardHeight}));
  engine::ScreenBuilder::panel(card, sprite, kPanel);
  for (std::size_t i = 0; i < keyLines.size(); ++i) {
    const float y = -kKeyCardPadding - kKeyLineHeight * static_cast<float>(i);
    engine::RectTransform& line = engine::ScreenBuilder::element(
        card.gameObject(), i == 0 ? "Title" : "Line " + std::to_string(i),
        Placement::at({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {kKeyCardWidth, kKeyLineHeight}));
    engine::ScreenBuilder::label(line, keyLines[i], style(i == 0 ? 15 : 17, i == 0 ? kSubtle : kWhite));
  }
  return whole.gameObject();
}

}  // namespace scenes::shootout
