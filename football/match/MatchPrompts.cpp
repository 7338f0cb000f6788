#include "football/match/MatchPrompts.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Overlay.h"
#include "football/match/BannerCard.h"
#include "football/match/CoreGame.h"
#include "football/players/Pass.h"
#include "football/players/Player.h"
#include "shell/PauseScript.h"

namespace football {

namespace {

using engine::Vector3;
using State = CoreGame::InGameState;

// Where the card stands, as a share of the screen's height from the bottom, and its lines' heights.
constexpr float kCardMiddle = 0.72f;
constexpr float kPromptHeight = 0.055f;
constexpr float kKeysHeight = 0.032f;
constexpr engine::Color kKeysColour{0.85f, 0.88f, 0.95f};
// The aim mark: dots along the throw's first units, and a larger one where it points.
constexpr float kAimLength = 7.0f;
constexpr float kAimStep = 0.8f;
constexpr float kAimDotShare = 0.008f;
constexpr engine::Color kAimColour{1.0f, 0.86f, 0.18f, 0.9f};

}  // namespace

void MatchPrompts::onStart() {
  if (!coreGame) coreGame = engine::World::current().findObjectOfType<CoreGame>();
  if (!pauseScript) pauseScript = engine::World::current().findObjectOfType<shell::PauseScript>();
}

std::vector<std::string> MatchPrompts::lines() const {
  const CoreGame* director = coreGame.get();
  // While the game is paused, or its pause is on the way, its cover and menu do the talking.
  if (!director || director->end || pauseOverMatch(director->gameObject().world(), pauseScript.get()))
    return {};
  if (!Pass::firstpass) return {"press PASS to kick off", kPassKeys};
  if (!director->humanTakesRestart()) return {};
  if (director->state == State::SAQUE_BANDA_APUNTANDO) {
    return {"press PASS to take the throw-in", std::string("steer to aim; ") + kPassKeys};
  }
  if (director->state == State::CORNER_APUNTANDO) return {"press PASS to take the corner", kPassKeys};
  return {};
}

void MatchPrompts::onOverlay(engine::Overlay& overlay) {
  const std::vector<std::string> words = lines();
  if (words.empty()) return;
  // The aim mark first, so the card's panel covers any dots that run behind it and its text stays
  // readable wherever the thrower stands.
  if (coreGame && coreGame->state == State::SAQUE_BANDA_APUNTANDO) drawAim(overlay);
  std::vector<BannerLine> card;
  for (std::size_t i = 0; i < words.size(); ++i) {
    card.push_back(i == 0 ? BannerLine{words[i], kPromptHeight}
                          : BannerLine{words[i], kKeysHeight, kKeysColour});
  }
  drawBannerCard(overlay, kCardMiddle, card);
}

void MatchPrompts::drawAim(engine::Overlay& overlay) const {
  const engine::GameObject* thrower = coreGame->candidateTosaqueBanda.get();
  const engine::Camera* camera = engine::Camera::main();
  if (!thrower || !camera) return;
  const Vector3 from = thrower->transform().position();
  Vector3 aim = coreGame->target_saque_banda - from;
  aim.y = 0.0f;
  if (aim.sqrMagnitude() < 1e-6f) return;
  aim = aim.normalized();
  const float dot = kAimDotShare * overlay.screenHeight();
  for (float along = 1.0f; along <= kAimLength; along += kAimStep) {
    const Vector3 screen = camera->worldToScreenPoint(from + aim * along);
    if (screen.z <= 0.0f) continue;
    const float size = along + kAimStep > kAimLength ? 2.5f * dot : dot;
    overlay.fillRect({screen.x - size / 2.0f, screen.y - size / 2.0f, size, size}, kAimColour);
  }
}

}  // namespace football
