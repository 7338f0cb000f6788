#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Input;

// Scrolls a row wider than its window sideways. The behaviour sits on the window (an element as wide as
// the part of the screen the row may use); `content` is its child, anchored and pivoted at the window's
// left edge, holding the row. A finger or the mouse dragged across the window, the mouse wheel over it
// and scrollBy (for arrow buttons at the ends) move the row; with a navigator set, the row follows the
// focused control, keeping a neighbour in view on each side so the arrow keys can always step on to the
// next control. While a drag moves the row its controls do not answer, so letting go over one does not
// press it.
class ScrollStrip final : public Behaviour {
 public:
  Ref<RectTransform> content;
  Ref<KeyboardNavigator> navigator;
  // How far one notch of the wheel moves the row, in the content's own units.
  float wheelStep = 160.0f;
  // How much room a revealed control keeps between itself and the window's edges, in content units.
  float revealMargin = 0.0f;

  // How far the row has been moved to the left, in content units, 0 at the start.
  float offset() const { return offset_; }
  // Moves the row left by this much (right for a negative amount), never past either end.
  void scrollBy(float units);
  // Moves the row just far enough for this control under `content` to stand inside the window.
  void reveal(const RectTransform& child);

  void onStart() override;
  void onFrame() override;
  void onDisable() override;

 private:
  // Screen pixels per content unit, 0 until the layout has placed the row.
  float pixelsPerUnit() const;
  void setOffset(float units);
  void followDrag(const Input& input, const RectTransform& window);
  // Stops the row's controls answering while it is dragged (false), and gives back those it stopped.
  void letControlsAnswer(bool answer);

  float offset_ = 0.0f;
  float startX_ = 0.0f;
  Ref<Selectable> followed_;
  // The finger that went down over the window, -1 while none, where it went down, and whether it has
  // moved far enough to drag the row.
  int dragFinger_ = -1;
  Vector2 dragFrom_;
  bool dragging_ = false;
  std::vector<Ref<Selectable>> silenced_;
};

}  // namespace engine
