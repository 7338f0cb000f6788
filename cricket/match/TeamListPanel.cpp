/*
 * Builds the strip once at start: each team gets a clone of the template, sized and placed by the
 * template's width, and panels() then hands the tiles to others. The team list must be loaded by
 * then, which TeamData does in its onCreate.
 */
#include "cricket/match/TeamListPanel.h"

#include "cricket/match/TeamData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace cricket {

void TeamListPanel::onStart() {
  TeamPanel* tileTemplate = teamPanelTemplate.get();
  if (tileTemplate == nullptr) return;
  engine::World& world = gameObject().world();
  const auto* templateRect = tileTemplate->getComponent<engine::RectTransform>();
  const TeamData* data = TeamData::single.get();
  if (rt && templateRect != nullptr && data != nullptr) {
    const engine::Vector2 screen{float(engine::Screen::width()), float(engine::Screen::height())};
    const engine::Rect own = rt->computePlacement(screen).rect;
    const float w = templateRect->rectIn(own).width;
    for (int i = 0; i < int(data->teams.size()); ++i) {
      engine::GameObject& tile = world.clone(tileTemplate->gameObject(), &transform());
      tile.transform().setLocalScale(engine::Vector3::one());
      // The tile's centre stands w * (i + 0.5) to the right of this strip's pivot.
      auto* rect = tile.getComponent<engine::RectTransform>();
      const engine::Vector2 pivot = rt->pivot();
      // Both horizontal anchors meet at the strip's pivot, so the x size delta below is the tile's
      // whole width. The vertical anchors stay as in the template.
      rect->setAnchors({pivot.x, rect->anchorMin().y}, {pivot.x, rect->anchorMax().y});
      rect->setPivot({0.5f, rect->pivot().y});
      rect->setSizeDelta({w, rect->sizeDelta().y});
      // With w = 200, tiles 0, 1 and 2 are centred at 100, 300 and 500.
      rect->setAnchoredPosition({w * float(i) + w * 0.5f, 0.0f});
      auto* panel = tile.getComponent<TeamPanel>();
      panel->SetDisplayedTeam(i);
      panels_.emplace_back(panel);
    }
  }
  // The template goes even when no tile could be made, so it is not left standing as a tile
  // without a team.
  world.destroy(tileTemplate->gameObject());
}

}  // namespace cricket
