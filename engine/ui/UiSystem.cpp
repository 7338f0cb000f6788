#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <set>

#include "engine/core/ComponentCast.h"
#include "engine/core/HookGuard.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

Vector2 screenSize() {
  return {float(Screen::width()), float(Screen::height())};
}

UiSystem* running = nullptr;

}  // namespace

void UiSystem::layoutIfStale(World& world) {
  if (laidOutInFrame_ != world.time().frameCount()) layout(world, screenSize());
}

void UiSystem::layout(World& world, Vector2 size) {
  laidOutInFrame_ = world.time().frameCount();
  items_.clear();
  selectables_.clear();
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : world.behavioursOfType<Canvas>()) {
    if (canvas->isActiveAndEnabled() && Canvas::rootOf(canvas->gameObject()) == canvas)
      canvases.push_back(canvas);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
  for (Canvas* canvas : canvases) {
    const Vector2 units = canvas->sizeFor(size);
    visit(canvas->gameObject(), {canvas->toScreen(size), Rect(0, 0, units.x, units.y)}, true);
  }
}

void UiSystem::visit(GameObject& object, const RectTransform::Placement& parent, bool isCanvas) {
  if (!object.activeInHierarchy() || object.isDestroyed()) return;
  RectTransform::Placement here = parent;
  if (RectTransform* rect = object.getComponent<RectTransform>()) {
    // The canvas itself always covers the screen, whatever its own rect transform says.
    if (!isCanvas) here = rect->placeIn(parent);
    rect->setPlacement(here);
  }
  for (const auto& component : object.components()) {
    if (component->isDestroyed()) continue;
    if (auto* graphic = componentCast<Graphic>(component.get()); graphic && graphic->isActiveAndEnabled()) {
      items_.push_back({graphic, here});
    }
    if (auto* selectable = componentCast<Selectable>(component.get())) selectables_.push_back(selectable);
  }
  for (Transform* child : object.transform().children()) visit(child->gameObject(), here, false);
}

UiSystem::UiSystem() {
  running = this;
}

UiSystem::~UiSystem() {
  if (running == this) running = nullptr;
}

UiSystem* UiSystem::current() {
  return running;
}

GameObject* UiSystem::hitAt(Vector2 screenPoint) const {
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    const Graphic& graphic = *item->graphic;
    if (!graphic.raycastTarget() || !graphic.isActiveAndEnabled()) continue;
    if (item->placement.rect.contains(item->placement.toScreen.inverse().apply(screenPoint))) {
      return &graphic.gameObject();
    }
  }
  return nullptr;
}

bool UiSystem::hasHandler(const GameObject& object) {
  for (const auto& component : object.components()) {
    const auto* behaviour = componentCast<Behaviour>(component.get());
    if (behaviour && dynamic_cast<const PointerHandler*>(component.get()) &&
        behaviour->isActiveAndEnabled()) {
      return true;
    }
  }
  return false;
}

GameObject* UiSystem::pointerTargetAt(Vector2 screenPoint) const {
  if (screenCovered()) return nullptr;
  GameObject* hit = hitAt(screenPoint);
  if (!hit) return nullptr;
  // The top-most target takes the pointer even when nothing handles it: what lies beneath is covered.
  const Canvas* canvas = Canvas::rootOf(*hit);
  for (Transform* t = &hit->transform(); t; t = t->parent()) {
    if (hasHandler(t->gameObject())) return &t->gameObject();
    if (canvas && &t->gameObject() == &canvas->gameObject()) break;
  }
  return nullptr;
}

void UiSystem::send(GameObject* target, std::string_view name, Handler handler,
                    const PointerEventData& event) {
  if (!target || target->isDestroyed()) return;
  // A handler may add components to its object; go through the ones there when the event arrived.
  std::vector<Component*> components;
  for (const auto& component : target->components()) components.push_back(component.get());
  for (Component* component : components) {
    auto* behaviour = componentCast<Behaviour>(component);
    auto* receiver = dynamic_cast<PointerHandler*>(component);
    if (behaviour && receiver && behaviour->isActiveAndEnabled()) {
      HookGuard::call(*behaviour, name, [&] { (receiver->*handler)(event); });
    }
  }
}

void UiSystem::setHover(Pointer& pointer, GameObject* target, const PointerEventData& event) {
  GameObject* current = pointer.hover.get();
  if (current == target) return;
  pointer.hover = target;
  send(current, "onPointerExit", &PointerHandler::onPointerExit, event);
  send(target, "onPointerEnter", &PointerHandler::onPointerEnter, event);
}

void UiSystem::trackTouch(Pointer& pointer, const Touch& touch) {
  PointerEventData event{touch.fingerId, touch.position, touch.deltaPosition, pointer.pressPosition,
                         pointer.dragging};
  if (touch.phase == TouchPhase::Began) {
    pointer = Pointer{};
    pointer.pressPosition = event.pressPosition = touch.position;
    GameObject* target = pointerTargetAt(touch.position);
    setHover(pointer, target, event);
    pointer.press = target;
    send(target, "onPointerDown", &PointerHandler::onPointerDown, event);
    return;
  }

  GameObject* over = touch.phase == TouchPhase::Canceled ? nullptr : pointerTargetAt(touch.position);
  if (touch.phase != TouchPhase::Canceled) setHover(pointer, over, event);
  GameObject* press = pointer.press.get();
  if (press && !pointer.dragging &&
      Vector2::distance(touch.position, pointer.pressPosition) >= kDragThreshold) {
    pointer.dragging = event.dragging = true;
    send(press, "onBeginDrag", &PointerHandler::onBeginDrag, event);
    send(press, "onDrag", &PointerHandler::onDrag, event);
  } else if (press && pointer.dragging && touch.deltaPosition != Vector2::zero()) {
    send(press, "onDrag", &PointerHandler::onDrag, event);
  }

  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    send(press, "onPointerUp", &PointerHandler::onPointerUp, event);
    // A release over the object it was pressed on is a click; dragged off and let go elsewhere, it is not.
    if (press && touch.phase == TouchPhase::Ended && over == press) {
      send(press, "onPointerClick", &PointerHandler::onPointerClick, event);
    }
    if (pointer.dragging) send(press, "onEndDrag", &PointerHandler::onEndDrag, event);
    setHover(pointer, nullptr, event);
  }
}

void UiSystem::routePointers(World& world, const Input& input) {
  // Nothing to route (a headless run, a phone with no finger down): skip the layout as well.
  if (input.touches().empty() && touches_.empty() && !input.mousePresent()) return;
  layout(world, screenSize());
  std::set<int> seen;
  for (const Touch& touch : input.touches()) {
    seen.insert(touch.fingerId);
    trackTouch(touches_[touch.fingerId], touch);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
      touches_.erase(touch.fingerId);
  }
  std::erase_if(touches_, [&seen](const auto& entry) { return !seen.contains(entry.first); });
  if (input.mousePresent()) {
    const PointerEventData event{-1, input.mousePosition(), Vector2::zero(), input.mousePosition(), false};
    setHover(mouse_, pointerTargetAt(input.mousePosition()), event);
  }
}

void UiSystem::buildDrawList(World& world, ScreenDrawList& list) {
  const Vector2 size = screenSize();
  layout(world, size);
  bool moved = false;
  for (Selectable* selectable : selectables_) {
    if (selectable->isActiveAndEnabled()) moved = selectable->refreshLook() || moved;
  }
  if (moved) layout(world, size);
  for (const Item& item : items_) {
    if (!item.graphic->shown()) continue;
    UiPainter painter(list, item.placement.toScreen);
    item.graphic->draw(painter, item.placement.rect);
  }
  gui_.beginFrame();
  Overlay overlay(list, labels_, size, &gui_);
  world.runOverlayHooks(overlay);
  labels_.endFrame();
}

}  // namespace engine
