#pragma once

#include "cricket/match/BatterPanel.h"
#include "cricket/match/UIInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace cricket {

// The batting card as the scene shows it between balls: a panel with a heading and the column titles,
// the rectangle the lines go in and the template line they are copied from (UIInfo::Init).
struct BattingCard {
  // The whole card, shown and hidden by the match.
  engine::Ref<engine::GameObject> card;
  engine::Ref<engine::RectTransform> lines;
  engine::Ref<BatterPanel> lineTemplate;

  // Builds the card to fill `parent`, a screen element.
  static BattingCard build(engine::GameObject& parent);
  // Gives the scoreboard the card, its lines' rectangle and the template.
  void wireInto(UIInfo& ui) const;
};

}  // namespace cricket
