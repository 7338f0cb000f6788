/*
 * Every late frame, spreads the active children that have a RectTransform evenly about their
 * anchors, changing x and keeping y.
 */
#include "engine/ui/RowLayout.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RowLayout::onLateFrame() {
  std::vector<RectTransform*> shown;
  for (Transform* child : transform().children()) {
    GameObject& object = child->gameObject();
    if (!object.activeSelf()) continue;
    if (auto* rect = object.getComponent<RectTransform>()) shown.push_back(rect);
  }
  if (shown.empty()) return;
  // With spacing 240, three children go to -240, 0 and 240, two to -120 and 120.
  const float first = -spacing * static_cast<float>(shown.size() - 1) / 2.0f;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Vector2 at = shown[i]->anchoredPosition();
    shown[i]->setAnchoredPosition({first + spacing * static_cast<float>(i), at.y});
  }
}

}  // namespace engine
