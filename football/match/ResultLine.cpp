/*
 * Rewrites the text element on its own object in each late frame from the director's current
 * score, so a new goal shows without anyone notifying the line. While the director or the text
 * element is absent, nothing is written.
 */
#include "football/match/ResultLine.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "football/match/CoreGame.h"

namespace football {

std::string ResultLine::format(const std::string& localCode, int scoreLocal, int scoreVisiting,
                               const std::string& visitCode) {
  return localCode + "  " + std::to_string(scoreLocal) + " - " + std::to_string(scoreVisiting) + "  " +
         visitCode;
}

void ResultLine::onLateFrame() {
  const CoreGame* game = director.get();
  engine::Text* text = getComponent<engine::Text>();
  if (!game || !text) return;
  text->setText(format(localCode, game->score_local, game->score_visiting, visitCode));
}

}  // namespace football
