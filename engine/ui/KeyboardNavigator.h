#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Overlay;
class World;

// Works a screen's controls with the keyboard or a pad: the arrows (or Tab, the d-pad, one push of the
// left stick) move a focus ring between the controls a pointer could reach now, Return, Space or the
// pad's A presses the focused one, left and right move a focused slider, and Escape or the pad's B
// raises onBack. The ring shows only while the keys or the pad are in use. A navigator of controls that
// share the keys with play moves its focus by Tab alone (arrowsMoveFocus).
class KeyboardNavigator final : public Behaviour {
 public:
  static constexpr bool kCloneable = false;

  // Raised by Escape (and the phone's back key).
  Event<> onBack;
  // The controls a new player would press, best first: whenever the focus has nothing it can reach, it
  // moves to the first of these that can be reached (with the ring shown the first time), and goes back
  // to the control it left once that can be reached again (a panel closed returns to its opener). A
  // control that gives way to another in its place (Buy to Use) hands the focus to that one instead.
  std::vector<Ref<Selectable>> preferred;
  // When set, only the controls under this navigator's own object are worked: a panel that stays in
  // the scene while hidden must not take the keys and the pad from the play around it.
  bool ownControlsOnly = false;
  // When false, Tab and Shift-Tab alone pick a control, a step past either end lets it go, and the other
  // keys work the controls only while one is ringed: for controls beside play that steers with the
  // arrows and Space (a setting slider over the game), picked with Tab when they are wanted.
  bool arrowsMoveFocus = true;

  // True when a pointer pressed on the control's centre would reach it now.
  static bool canReach(const Selectable& control);
  // The controls this navigator works that a pointer could reach now, top row first, left to right.
  std::vector<Selectable*> reachable() const;
  Selectable* focused() const { return focused_.get(); }
  // True while the keys work the focused control: it is ringed and a pointer could reach it.
  bool holdsKeys() const;
  // True while a running navigator of the world holds the keys: play that reads the same keys waits.
  static bool anyHoldsKeys(World& world);
  // Moves the focus to this control and shows the ring.
  void focus(Selectable& control);
  // Presses the control as a click would: a button's click, a toggle's flip. False when it cannot be
  // pressed now.
  static bool press(Selectable& control);

  void onFrame() override;
  void onOverlay(Overlay& overlay) override;

 private:
  // True when this navigator may move the focus to the control now.
  bool works(const Selectable& control) const;
  // The control beside `gone` (under the same parent) that a pointer reaches where `gone` was, once
  // `gone` itself is hidden or switched off; null when there is none or `gone` is merely covered.
  Selectable* successorOf(const Selectable& gone) const;
  void move(float dx, float dy);
  void step(int by);
  // The direction of a new push of the left stick, once per push: (0, 0) while none.
  Vector2 stickPush();

  Ref<Selectable> focused_;
  // The control the focus left for a preferred one when it could no longer be reached.
  Ref<Selectable> returnTo_;
  bool ringShown_ = false;
  bool ringOffered_ = false;
  // The stick must come back to the middle before its next push moves the focus again.
  bool stickPushed_ = false;
};

}  // namespace engine
