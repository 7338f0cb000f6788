#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Scrolls a row wider than its window sideways. The behaviour sits on the window (an element as wide as
// the part of the screen the row may use); `content` is its child, anchored and pivoted at the window's
// left edge, holding the row. The mouse wheel over the window and scrollBy (for arrow buttons at the
// ends) move the row; with a navigator set, the row follows the focused control, keeping a neighbour in
// view on each side so the arrow keys can always step on to the next control.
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

 private:
  // Screen pixels per content unit, 0 until the layout has placed the row.
  float pixelsPerUnit() const;
  void setOffset(float units);

  float offset_ = 0.0f;
  float startX_ = 0.0f;
  Ref<Selectable> followed_;
};

}  // namespace engine
