#pragma once

#include <cstdint>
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
// A canvas's layout and drawing are kept while nothing under it changes: its object counts the changes
// of its hierarchy (GameObject::countChanges), and a canvas whose count moved on, or a new screen size
// or font, has it laid out and drawn again. A graphic whose look changed (a clock's text) is drawn
// again on its own. Most frames redo nothing but that and the overlay drawing.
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

  // Lays out again the canvases that changed since their last layout, updating their rect transforms'
  // placements: for questions asked between layouts (which control a pointer would reach), also in
  // headless runs that otherwise skip the layout.
  void layoutIfStale(World& world);
  // The object whose graphic is the top-most raycast target at this point, the screen laid out first
  // where it changed (a scene loaded since the last frame is hit, never the one it replaced).
  GameObject* hitAt(Vector2 screenPoint);
  // The object a pointer pressed here would reach: the handler at or above the top-most target, or null
  // when the top-most target has none (what lies beneath is covered) or the screen cover is up. Laid
  // out first as hitAt is.
  GameObject* pointerTargetAt(Vector2 screenPoint);

  // How much work the screen interface redid, to check that it redoes only what changed.
  struct Stats {
    // Canvases laid out: elements placed, and their graphics and controls gathered.
    std::uint64_t canvasLayouts = 0;
    // Canvases whose graphics made their quads.
    std::uint64_t canvasDrawings = 0;
    // Graphics that made their quads again on their own, their look changed in a canvas kept as it was.
    std::uint64_t graphicDrawings = 0;
  };
  const Stats& stats() const { return stats_; }

  // Tells the interface about something drawn over every canvas that takes the pointers and the keys
  // while it is up (a full-screen card of the application's own): while `covered` says so, no pointer
  // reaches a canvas and no keyboard navigator works its controls. Empty: nothing covers the canvases.
  void setScreenCover(std::function<bool()> covered) { screenCover_ = std::move(covered); }
  bool screenCovered() const { return screenCover_ && screenCover_(); }

 private:
  // A graphic in drawing order, with where the layout put it and what it drew there.
  struct Item {
    Ref<Graphic> graphic;
    RectTransform::Placement placement;
    // Its quads in screen pixels, and the graphic's look revision they were made at.
    ScreenDrawList drawing;
    std::uint64_t look = 0;
  };
  // A canvas as last laid out and drawn, kept while nothing under it changes.
  struct LaidOutCanvas {
    Ref<Canvas> canvas;
    // The object counting the canvas's changes, and its count when the canvas was laid out.
    Ref<GameObject> counter;
    std::uint64_t changes = 0;
    std::vector<Item> items;
    std::vector<Ref<Selectable>> selectables;
    // Whether its graphics made their quads since the layout.
    bool drawn = false;
  };
  // What one pointer is doing.
  struct Pointer {
    Ref<GameObject> press;
    Ref<GameObject> hover;
    Vector2 pressPosition;
    bool dragging = false;
  };
  using Handler = void (PointerHandler::*)(const PointerEventData&);

  // The canvases drawn, outermost ones only, in sort order.
  static std::vector<Canvas*> drawnCanvases(World& world);
  // True when this canvas's layout still stands.
  bool stands(const LaidOutCanvas& laidOut, const Canvas& canvas) const;
  LaidOutCanvas layOut(Canvas& canvas, Vector2 screenSize);
  void visit(LaidOutCanvas& into, GameObject& object, const RectTransform::Placement& parent, bool isCanvas);
  static void draw(Item& item);
  // hitAt and pointerTargetAt by the layout as it stands.
  GameObject* laidOutHit(Vector2 screenPoint) const;
  GameObject* laidOutTarget(Vector2 screenPoint) const;
  void setHover(Pointer& pointer, GameObject* target, const PointerEventData& event);
  void trackTouch(Pointer& pointer, const Touch& touch);
  static bool hasHandler(const GameObject& object);
  // Calls `handler` (named `name` in the log if it throws) on the target's running pointer handlers.
  static void send(GameObject* target, std::string_view name, Handler handler, const PointerEventData& event);

  // In drawing order.
  std::vector<LaidOutCanvas> canvases_;
  // The screen size and fonts the canvases were laid out and drawn for.
  Vector2 laidOutFor_;
  std::uint64_t fontInstalls_ = 0;
  Stats stats_;
  std::function<bool()> screenCover_;
  std::map<int, Pointer> touches_;
  Pointer mouse_;
  LabelCache labels_;
  GuiMemory gui_;
};

}  // namespace engine
