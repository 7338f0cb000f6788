/*
 * Makes the batting card's lines from one template line and keeps their panels in order. Each line
 * gets its band through its anchors, so the card follows its container's size. Init uses up the
 * template, so the lines can be built from it only once.
 */
#include "cricket/match/UIInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace cricket {

void UIInfo::Init() {
  batterPanels.clear();
  BatterPanel* lineTemplate = batterPanelTemplate.get();
  engine::RectTransform* container = batterPanelContainer.get();
  if (lineTemplate == nullptr) return;
  engine::World& world = lineTemplate->gameObject().world();
  const auto* templateRect = lineTemplate->getComponent<engine::RectTransform>();
  if (container != nullptr && templateRect != nullptr && requiredBatterPanels > 0) {
    const float band = 1.0f / float(requiredBatterPanels);
    // Bands are cut from the top down by repeated subtraction, so the last one may end a rounding
    // error away from 0.
    float top = 1.0f;
    for (int i = 0; i < requiredBatterPanels; ++i) {
      const float bottom = top - band;
      engine::GameObject& line = world.clone(lineTemplate->gameObject(), &container->transform());
      line.transform().setLocalScale(engine::Vector3::one());
      auto* rect = line.getComponent<engine::RectTransform>();
      rect->setAnchors({templateRect->anchorMin().x, bottom}, {templateRect->anchorMax().x, top});
      // The template's offsets become the same margins inside every band.
      rect->setOffsetMin(templateRect->offsetMin());
      rect->setOffsetMax(templateRect->offsetMax());
      auto* panel = line.getComponent<BatterPanel>();
      if (panel->enableToHighlight) panel->enableToHighlight->setActive(false);
      batterPanels.emplace_back(panel);
      // Sharing the edge leaves no gap between neighbouring lines.
      top = bottom;
    }
  }
  world.destroy(lineTemplate->gameObject());
}

}  // namespace cricket
