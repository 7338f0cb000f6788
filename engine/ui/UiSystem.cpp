/*
 * Lays out the canvases, sends pointer events to their objects and gathers what they draw into one
 * list. All three share canvases_, where an entry keeps its elements in drawing order with their
 * placements and recorded quads. layoutIfStale brings it up to date, reusing entries whose canvas
 * has not changed, so it has to run before canvases_ is read. Hit tests walk the entries
 * backwards, from the top-most element down. Drawing refreshes the controls' looks, lays out again
 * what that moved, and records only new layouts and changed graphics.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <set>

#include "engine/core/ComponentCast.h"
#include "engine/core/HookGuard.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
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

std::vector<Canvas*> UiSystem::drawnCanvases(World& world) {
  std::vector<Canvas*> drawn;
  for (Canvas* canvas : world.behavioursOfType<Canvas>()) {
    // Every canvas counts its changes, so one that comes out of another is counted from then on.
    canvas->gameObject().countChanges();
    if (canvas->isActiveAndEnabled() && Canvas::rootOf(canvas->gameObject()) == canvas)
      drawn.push_back(canvas);
  }
  // Canvases of equal order keep the order the world gave them, so the sort does not change which
  // lies on top.
  std::stable_sort(drawn.begin(), drawn.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
  return drawn;
}

bool UiSystem::stands(const LaidOutCanvas& laidOut, const Canvas& canvas) const {
  const GameObject* counter = laidOut.counter.get();
  // Equal counts mean something only on the same counter, so both are compared.
  return laidOut.canvas.get() == &canvas && counter && counter == canvas.gameObject().changeCounter() &&
         counter->changeCount() == laidOut.changes;
}

void UiSystem::layoutIfStale(World& world) {
  const Vector2 size = screenSize();
  const std::vector<Canvas*> drawn = drawnCanvases(world);
  const bool sameScreen = size == laidOutFor_ && Font::installCount() == fontInstalls_;
  if (sameScreen && drawn.size() == canvases_.size() &&
      std::equal(
          drawn.begin(), drawn.end(), canvases_.begin(),
          [this](const Canvas* canvas, const LaidOutCanvas& laidOut) { return stands(laidOut, *canvas); })) {
    return;
  }
  laidOutFor_ = size;
  fontInstalls_ = Font::installCount();
  std::vector<LaidOutCanvas> previous;
  previous.swap(canvases_);
  for (Canvas* canvas : drawn) {
    const auto kept = std::find_if(previous.begin(), previous.end(),
                                   [&](const LaidOutCanvas& laidOut) { return stands(laidOut, *canvas); });
    // A kept entry is moved whole, with its recorded quads and drawn flag, so it need not be drawn
    // again. After a change of screen size or fonts nothing is kept.
    canvases_.push_back(sameScreen && kept != previous.end() ? std::move(*kept) : layOut(*canvas, size));
  }
}

UiSystem::LaidOutCanvas UiSystem::layOut(Canvas& canvas, Vector2 size) {
  ++stats_.canvasLayouts;
  LaidOutCanvas laidOut;
  laidOut.canvas = canvas;
  // drawnCanvases has already asked the canvas to count its changes, so the counter is used
  // unchecked. Its count is read before the visit: a change counted during the visit leaves this
  // layout stale instead of going unnoticed.
  laidOut.counter = canvas.gameObject().changeCounter();
  laidOut.changes = laidOut.counter->changeCount();
  const Vector2 units = canvas.sizeFor(size);
  visit(laidOut, canvas.gameObject(), {canvas.toScreen(size), Rect(0, 0, units.x, units.y)}, true);
  return laidOut;
}

void UiSystem::visit(LaidOutCanvas& into, GameObject& object, const RectTransform::Placement& parent,
                     bool isCanvas) {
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
      into.items.push_back({graphic, here});
    }
    // Controls are listed even while disabled, unlike graphics; buildDrawList checks them when it
    // refreshes their looks.
    if (auto* selectable = componentCast<Selectable>(component.get()))
      into.selectables.emplace_back(selectable);
  }
  // Children come after their parent and in sibling order, so they are drawn over it; laidOutHit
  // relies on this order.
  for (Transform* child : object.transform().children()) visit(into, child->gameObject(), here, false);
}

void UiSystem::draw(Item& item) {
  item.drawing.clear();
  Graphic* graphic = item.graphic.get();
  if (!graphic) return;
  // Noted before the shown test, so a hidden graphic counts as up to date, with an empty drawing,
  // until its look changes.
  item.look = graphic->lookRevision();
  if (!graphic->shown()) return;
  UiPainter painter(item.drawing, item.placement.toScreen);
  graphic->draw(painter, item.placement.rect);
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

GameObject* UiSystem::hitAt(Vector2 screenPoint) {
  // The scene may have changed since the last layout. routePointers checks once and then uses
  // laidOutTarget for the whole batch.
  if (World::exists()) layoutIfStale(World::current());
  return laidOutHit(screenPoint);
}

GameObject* UiSystem::pointerTargetAt(Vector2 screenPoint) {
  if (World::exists()) layoutIfStale(World::current());
  return laidOutTarget(screenPoint);
}

GameObject* UiSystem::laidOutHit(Vector2 screenPoint) const {
  for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas) {
    for (auto item = canvas->items.rbegin(); item != canvas->items.rend(); ++item) {
      const Graphic* graphic = item->graphic.get();
      // An element scaled to nothing covers nothing, though the inverse of its map is the identity.
      if (!graphic || !graphic->raycastTarget() || !graphic->isActiveAndEnabled() ||
          !item->placement.toScreen.invertible()) {
        continue;
      }
      // The point is taken into the element's own space, so turned and scaled elements need no
      // special case. With a scale of 2 and an offset of (100, 50), pixel (140, 90) becomes (20,
      // 20).
      if (item->placement.rect.contains(item->placement.toScreen.inverse().apply(screenPoint))) {
        return &graphic->gameObject();
      }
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

GameObject* UiSystem::laidOutTarget(Vector2 screenPoint) const {
  if (screenCovered()) return nullptr;
  GameObject* hit = laidOutHit(screenPoint);
  if (!hit) return nullptr;
  // The top-most target takes the pointer even when nothing handles it: what lies beneath is covered.
  const Canvas* canvas = Canvas::rootOf(*hit);
  // Climbs from the hit element to the nearest object with an enabled handler, so a press on an
  // image inside a button reaches the button. The root canvas itself is tried before the climb
  // stops.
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
    // Checked at each step, since an earlier handler may have disabled this one.
    if (behaviour && receiver && behaviour->isActiveAndEnabled()) {
      HookGuard::call(*behaviour, name, [&] { (receiver->*handler)(event); });
    }
  }
}

void UiSystem::setHover(Pointer& pointer, GameObject* target, const PointerEventData& event) {
  GameObject* current = pointer.hover.get();
  if (current == target) return;
  // Stored before the events go out, so handlers run with the new hover in place; the exit comes
  // before the enter.
  pointer.hover = target;
  send(current, "onPointerExit", &PointerHandler::onPointerExit, event);
  send(target, "onPointerEnter", &PointerHandler::onPointerEnter, event);
}

void UiSystem::trackTouch(Pointer& pointer, const Touch& touch) {
  PointerEventData event{touch.fingerId, touch.position, touch.deltaPosition, pointer.pressPosition,
                         pointer.dragging};
  if (touch.phase == TouchPhase::Began) {
    // Nothing carries over from an earlier press with the same id. The hover is set next, so a
    // control is entered before it is pressed.
    pointer = Pointer{};
    pointer.pressPosition = event.pressPosition = touch.position;
    GameObject* target = laidOutTarget(touch.position);
    setHover(pointer, target, event);
    pointer.press = target;
    send(target, "onPointerDown", &PointerHandler::onPointerDown, event);
    return;
  }

  // A cancelled touch has no target and cannot click; its hover stays until the exit at the end,
  // after the release.
  GameObject* over = touch.phase == TouchPhase::Canceled ? nullptr : laidOutTarget(touch.position);
  if (touch.phase != TouchPhase::Canceled) setHover(pointer, over, event);
  GameObject* press = pointer.press.get();
  if (press && !pointer.dragging &&
      Vector2::distance(touch.position, pointer.pressPosition) >= kDragThreshold) {
    // Once set, dragging lasts until the touch ends, even if the finger returns to where it
    // pressed. Drags go to the pressed object wherever the finger is.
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
      // A drag that ends over the pressed object gets here too; ScrollStrip turns its row's
      // controls off during a drag so that they ignore this click.
      send(press, "onPointerClick", &PointerHandler::onPointerClick, event);
    }
    if (pointer.dragging) send(press, "onEndDrag", &PointerHandler::onEndDrag, event);
    setHover(pointer, nullptr, event);
  }
}

void UiSystem::routePointers(World& world, const Input& input) {
  // Nothing to route (a headless run, a phone with no finger down): skip the layout as well.
  if (input.touches().empty() && touches_.empty() && !input.mousePresent()) return;
  layoutIfStale(world);
  std::set<int> seen;
  for (const Touch& touch : input.touches()) {
    seen.insert(touch.fingerId);
    trackTouch(touches_[touch.fingerId], touch);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
      touches_.erase(touch.fingerId);
  }
  // Drops fingers that left the list without an end phase; while touches_ holds one, the early
  // return above does not apply.
  std::erase_if(touches_, [&seen](const auto& entry) { return !seen.contains(entry.first); });
  if (input.mousePresent()) {
    // The mouse is followed here for hovering alone, under the id -1; presses and drags are taken
    // from the touch list.
    const PointerEventData event{-1, input.mousePosition(), Vector2::zero(), input.mousePosition(), false};
    setHover(mouse_, laidOutTarget(input.mousePosition()), event);
  }
}

void UiSystem::buildDrawList(World& world, ScreenDrawList& list) {
  // The lists of controls must be current before their looks are refreshed.
  layoutIfStale(world);
  // A control's look is set through its graphics' and rect transforms' setters, which note what moved:
  // the second pass lays out again only the canvases whose controls changed.
  for (const LaidOutCanvas& canvas : canvases_) {
    for (const Ref<Selectable>& control : canvas.selectables) {
      if (Selectable* selectable = control.get(); selectable && selectable->isActiveAndEnabled())
        selectable->refreshLook();
    }
  }
  // Without this pass a slider's handle would be drawn where it stood before its anchors moved.
  layoutIfStale(world);
  for (LaidOutCanvas& canvas : canvases_) {
    if (!canvas.drawn) ++stats_.canvasDrawings;
    for (Item& item : canvas.items) {
      const Graphic* graphic = item.graphic.get();
      if (!canvas.drawn) {
        // A new layout draws all its items; in a kept one only graphics whose revision has moved
        // are drawn again.
        draw(item);
      } else if (graphic && graphic->lookRevision() != item.look) {
        ++stats_.graphicDrawings;
        draw(item);
      }
      list.append(item.drawing);
    }
    canvas.drawn = true;
  }
  gui_.beginFrame();
  Overlay overlay(list, labels_, screenSize(), &gui_);
  // The hooks get the list after the canvases have filled it, so what they append comes later in
  // drawing order. The labels' frame ends once the hooks have run.
  world.runOverlayHooks(overlay);
  labels_.endFrame();
}

}  // namespace engine
