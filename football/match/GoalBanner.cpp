/*
 * Draws the goal card over the match while the director is in a celebration state. Each overlay
 * pass asks lines for the words, which are built afresh from the director's state, score and
 * scorer flag, so the banner keeps no state of its own to reset.
 */
#include "football/match/GoalBanner.h"

#include "engine/core/World.h"
#include "football/match/BannerCard.h"
#include "football/match/CoreGame.h"
#include "shell/PauseScript.h"

namespace football {

namespace {

using State = CoreGame::InGameState;

constexpr float kCardMiddle = 0.6f;
constexpr float kGoalHeight = 0.12f;
constexpr float kLineHeight = 0.05f;
constexpr engine::Color kGold{1.0f, 0.84f, 0.2f};

// Goal sets PRE_GOAL as the ball goes in, so counting it shows the banner before GOAL begins.
bool celebrating(State s) {
  return s == State::PRE_GOAL || s == State::GOAL;
}

}  // namespace

void GoalBanner::onStart() {
  if (!coreGame) coreGame = engine::World::current().findObjectOfType<CoreGame>();
  if (!pauseScript) pauseScript = engine::World::current().findObjectOfType<shell::PauseScript>();
}

std::vector<std::string> GoalBanner::lines() const {
  const CoreGame* director = coreGame.get();
  // The director keeps who scored until play restarts after the celebration.
  if (!director || !celebrating(director->state) ||
      pauseOverMatch(director->gameObject().world(), pauseScript.get()))
    return {};
  // One flag decides: when scoredbylocal is false, the visiting side is named.
  const std::string& scorer = director->scoredbylocal ? localName : visitName;
  return {"GOAL!", scorer + " scores",
          localName + "  " + std::to_string(director->score_local) + " - " +
              std::to_string(director->score_visiting) + "  " + visitName};
}

void GoalBanner::onOverlay(engine::Overlay& overlay) {
  const std::vector<std::string> words = lines();
  // The list holds either no lines or three, so past this check the indexes below are valid.
  if (words.empty()) return;
  drawBannerCard(overlay, kCardMiddle,
                 {{words[0], kGoalHeight, kGold}, {words[1], kLineHeight}, {words[2], kLineHeight}});
}

}  // namespace football
