#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/Touch.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/GuiMemory.h"
#include "engine/ui/internal/LabelCache.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Input;
class Selectable;
class World;

// The screen interface of a runtime: lays the canvases out, routes the pointers to the top-most
// target after the input poll, and at the rendering stage fills the frame's screen draw list with the
// canvases (in sort order) and then every behaviour's onOverlay drawing, keeping the immediate-mode
// controls' memory between frames. Headless runs do all of it too, so layout, routing and the draw
// list can be checked without a GPU. The screen is Screen's size.
class UiSystem {
 public:
  UiSystem();
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The screen interface of the running runtime; null when there is none.
  static UiSystem* current();

  // Pixels a pointer must travel from where it went down before it drags.
  static constexpr float kDragThreshold = 10.0f;

  // Stage 1, after the input poll: pointer down, up, click, drag, enter and exit to their targets.
  void routePointers(World& world, const Input& input);
  // Stage 9: appends the canvases, then every behaviour's overlay drawing, to the frame's screen list.
  void buildDrawList(World& world, ScreenDrawList& list);

  // Lays every canvas out for a screen of this size now, updating each rect transform's placement.
  void layout(World& world, Vector2 screenSize);
  // Lays the screen out unless this frame already did: for questions asked between layouts (which
  // control a pointer would reach), also in headless runs that otherwise skip the layout.
  void layoutIfStale(World& world);
  // The object whose graphic is the top-most raycast target at this point, by the last layout.
  GameObject* hitAt(Vector2 screenPoint) const;
  // The object a pointer pressed here would reach: the handler at or above the top-most target, or null
  // when the top-most target has none (what lies beneath is covered) or the screen cover is up.
  GameObject* pointerTargetAt(Vector2 screenPoint) const;

  // Tells the interface about something drawn over every canvas that takes the pointers and the keys
  // while it is up (a full-screen card of the application's own): while `covered` says so, no pointer
  // reaches a canvas and no keyboard navigator works its controls. Empty: nothing covers the canvases.
  void setScreenCover(std::function<bool()> covered) { screenCover_ = std::move(covered); }
  bool screenCovered() const { return screenCover_ && screenCover_(); }

 private:
  // A graphic in drawing order, with where the layout put it.
  struct Item {
    Graphic* graphic;
    RectTransform::Placement placement;
  };
  // What one pointer is doing.
  struct Pointer {
    Ref<GameObject> press;
    Ref<GameObject> hover;
    Vector2 pressPosition;
    bool dragging = false;
  };
  using Handler = void (PointerHandler::*)(const PointerEventData&);

  void visit(GameObject& object, const RectTransform::Placement& parent, bool isCanvas);
  void setHover(Pointer& pointer, GameObject* target, const PointerEventData& event);
  void trackTouch(Pointer& pointer, const Touch& touch);
  static bool hasHandler(const GameObject& object);
  // Calls `handler` (named `name` in the log if it throws) on the target's running pointer handlers.
  static void send(GameObject* target, std::string_view name, Handler handler, const PointerEventData& event);

  std::vector<Item> items_;
  std::function<bool()> screenCover_;
  long long laidOutInFrame_ = -1;
  std::vector<Selectable*> selectables_;
  std::map<int, Pointer> touches_;
  Pointer mouse_;
  LabelCache labels_;
  GuiMemory gui_;
};

}  // namespace engine
