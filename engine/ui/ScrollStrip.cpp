#include "engine/ui/ScrollStrip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace engine {

void ScrollStrip::onStart() {
  if (content) startX_ = content->anchoredPosition().x;
}

float ScrollStrip::pixelsPerUnit() const {
  if (!content || content->sizeDelta().x <= 0.0f) return 0.0f;
  return content->screenRect().width / content->sizeDelta().x;
}

void ScrollStrip::setOffset(float units) {
  const auto* window = getComponent<RectTransform>();
  const float ppu = pixelsPerUnit();
  if (!content || window == nullptr || ppu <= 0.0f) return;
  const float windowUnits = window->screenRect().width / ppu;
  const float furthest = std::max(0.0f, content->sizeDelta().x + 2.0f * startX_ - windowUnits);
  offset_ = std::clamp(units, 0.0f, furthest);
  content->setAnchoredPosition({startX_ - offset_, content->anchoredPosition().y});
}

void ScrollStrip::scrollBy(float units) {
  setOffset(offset_ + units);
}

void ScrollStrip::reveal(const RectTransform& child) {
  const auto* window = getComponent<RectTransform>();
  const float ppu = pixelsPerUnit();
  if (window == nullptr || ppu <= 0.0f) return;
  const Rect view = window->screenRect();
  const Rect shown = child.screenRect();
  const float margin = revealMargin * ppu;
  const float pastLeft = view.x + margin - shown.x;
  const float pastRight = shown.x + shown.width + margin - (view.x + view.width);
  if (pastLeft > 0.0f) {
    scrollBy(-pastLeft / ppu);
  } else if (pastRight > 0.0f) {
    scrollBy(pastRight / ppu);
  }
}

void ScrollStrip::onFrame() {
  const auto* window = getComponent<RectTransform>();
  if (window != nullptr && Input::exists()) {
    const Input& input = Input::current();
    const Vector2 wheel = input.mouseScrollDelta();
    const float notches = wheel.x - wheel.y;
    if (notches != 0.0f && window->containsScreenPoint(input.mousePosition())) scrollBy(notches * wheelStep);
  }
  Selectable* focused = navigator ? navigator->focused() : nullptr;
  if (focused != followed_.get()) {
    followed_ = Ref<Selectable>(focused);
    const auto* rect = focused ? focused->getComponent<RectTransform>() : nullptr;
    if (rect != nullptr && content && rect->transform().isChildOf(content->transform())) reveal(*rect);
  }
}

}  // namespace engine
