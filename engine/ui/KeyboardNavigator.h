#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Overlay;

// Works a screen's controls with the keyboard: the arrows (or Tab) move a focus ring between the
// controls a pointer could reach now, Return or Space presses the focused one, left and right move a
// focused slider, and Escape raises onBack. The ring shows only while the keyboard is in use.
class KeyboardNavigator final : public Behaviour {
 public:
  static constexpr bool kCloneable = false;

  // Raised by Escape (and the phone's back key).
  Event<> onBack;
  // The controls a new player would press, best first: whenever the focus has nothing it can reach, it
  // moves to the first of these that can be reached (with the ring shown the first time).
  std::vector<Ref<Selectable>> preferred;

  // True when a pointer pressed on the control's centre would reach it now.
  static bool canReach(const Selectable& control);
  // The controls a pointer could reach now, top row first, left to right.
  std::vector<Selectable*> reachable() const;
  Selectable* focused() const { return focused_.get(); }
  // Moves the focus to this control and shows the ring.
  void focus(Selectable& control);
  // Presses the control as a click would: a button's click, a toggle's flip. False when it cannot be
  // pressed now.
  static bool press(Selectable& control);

  void onFrame() override;
  void onOverlay(Overlay& overlay) override;

 private:
  void move(float dx, float dy);
  void step(int by);

  Ref<Selectable> focused_;
  bool ringShown_ = false;
  bool ringOffered_ = false;
};

}  // namespace engine
