#pragma once

#include <array>
#include <memory>
#include <vector>

#include "cricket/match/BatterPanel.h"
#include "cricket/match/ShadowTextMesh.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "lib/extensions/ColorExtensions.h"

namespace engine {
class Behaviour;
class GameObject;
class RectTransform;
class SpriteRenderer;
class Text;
struct Sprite;
}  // namespace engine

namespace cricket {

// The scoreboard the match director writes into: the in-play texts, the batting card with one line
// per batter, and the panels shown between balls and matches. Every field but `batterPanels` is set
// by the scene.
struct UIInfo {
  // The batting team.
  engine::Ref<engine::Text> teamName;
  engine::Ref<engine::Text> teamShorthandName;
  // The fielding team.
  engine::Ref<engine::Text> opposingTeamName;
  engine::Ref<engine::Text> opposingTeamShorthandName;
  // The striker and the non-striker.
  engine::Ref<engine::Text> currentBatter;
  engine::Ref<engine::Text> otherBatter;
  engine::Ref<engine::Text> bowler;
  // Overs.balls of the innings.
  engine::Ref<engine::Text> overStatus;
  engine::Ref<engine::Text> currentRuns;
  // Runs of the last stroke, shown for a second.
  engine::Ref<engine::Text> scoreThisHit;
  // The target.
  engine::Ref<engine::Text> requiredRuns;
  // Wickets fallen.
  engine::Ref<engine::Text> numberOut;
  // Runs per ball.
  engine::Ref<engine::Text> runRate;
  // Runs off each ball of the over in progress; "-" until a ball's runs are recorded.
  std::array<engine::Ref<engine::Text>, 6> runsPerBowl;
  // Tournament wins and losses.
  engine::Ref<engine::Text> numberGameWins;
  engine::Ref<engine::Text> numberGameLosses;
  // The striker's and non-striker's runs, mirrored from their card lines.
  engine::Ref<ShadowTextMesh> currentBatterScore;
  engine::Ref<ShadowTextMesh> otherBatterScore;

  // Lines of the batting card: at least as many as the largest team has players.
  int requiredBatterPanels = 11;
  // The parent of the card lines.
  engine::Ref<engine::RectTransform> batterPanelContainer;
  // Cloned once per line, then destroyed.
  engine::Ref<BatterPanel> batterPanelTemplate;
  // The batting card.
  engine::Ref<engine::GameObject> batOrderDisplayControl;
  // The swing controls.
  engine::Ref<engine::GameObject> gameplayDisplayControl;
  // Between tournament matches of the pool stage and of the knockout stage.
  engine::Ref<engine::GameObject> betweenPoolMatchesEnable;
  engine::Ref<engine::GameObject> betweenFinalsMatchesEnable;
  engine::Ref<engine::GameObject> ingameScoreboardEnable;
  engine::Ref<engine::GameObject> enableToShowOut;
  engine::Ref<engine::GameObject> enableToShowWin;
  engine::Ref<engine::GameObject> enableToShowLoss;
  engine::Ref<engine::GameObject> enableToShowCompleteVictory;
  // A dismissed batter's line: pure red lightened halfway towards white.
  engine::Color outColor = lib::Desaturated(engine::Color::red(), 1);
  engine::Color inColor = engine::Color::white();
  // Enabled only while the game waits for a tap.
  std::vector<engine::Ref<engine::Behaviour>> enableWhileMenuOpen;
  // The stumps, standing or broken.
  engine::Ref<engine::SpriteRenderer> wicketImage;
  std::shared_ptr<engine::Sprite> wicketNormal;
  std::shared_ptr<engine::Sprite> wicketHit;

  // The card lines built by Init; line i is the batting team's player i.
  std::vector<engine::Ref<BatterPanel>> batterPanels;

  // Builds the batting card: `requiredBatterPanels` copies of the template under the container, each
  // a horizontal band of equal height from the top down, highlights hidden; then the template goes.
  void Init();
};

}  // namespace cricket
