/*
 * Copies the director's score into a string each late frame and shows it on the label, if there is
 * one. Until a director is found the string stays at nil-nil.
 */
#include "football/match/ScoreHUD.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "football/match/CoreGame.h"

namespace football {

std::string ScoreHUD::format(int scoreLocal, int scoreVisiting) {
  return std::to_string(scoreLocal) + "    " + std::to_string(scoreVisiting);
}

void ScoreHUD::onStart() {
  if (!coreGame) coreGame = gameObject().world().findObjectOfType<CoreGame>();
}

void ScoreHUD::onLateFrame() {
  const CoreGame* director = coreGame.get();
  if (!director) return;
  text_ = format(director->score_local, director->score_visiting);
  if (engine::Text* label = getComponent<engine::Text>()) label->setText(text_);
}

}  // namespace football
