#include "engine/ui/KeyboardNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

constexpr Color kRing{1.0f, 0.84f, 0.2f, 1.0f};
constexpr float kRingWidth = 4.0f;
// A move along one axis weighs a step across it this many times more, so "down" picks the control
// below before one far to the side.
constexpr float kAcrossWeight = 2.5f;
// A stick pushed this far moves the focus; it must come back under the lower mark first.
constexpr float kStickPush = 0.6f;
constexpr float kStickRest = 0.3f;

Vector2 centreOf(const Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// By the last layout: right for a control a pointer can reach, since asking that lays the screen out.
Vector2 centre(const Selectable& control) {
  const auto* rect = control.gameObject().getComponent<RectTransform>();
  return centreOf(rect ? rect->screenRect() : Rect());
}

}  // namespace

bool KeyboardNavigator::canReach(const Selectable& control) {
  UiSystem* ui = UiSystem::current();
  if (!ui || !control.isInteractable() || !control.gameObject().getComponent<RectTransform>()) return false;
  // Before the centre is read: it comes from the layout.
  ui->layoutIfStale(control.gameObject().world());
  return ui->pointerTargetAt(centre(control)) == &control.gameObject();
}

bool KeyboardNavigator::works(const Selectable& control) const {
  return (!ownControlsOnly || control.transform().isChildOf(transform())) && canReach(control);
}

std::vector<Selectable*> KeyboardNavigator::reachable() const {
  std::vector<Selectable*> found;
  for (Selectable* control : gameObject().world().behavioursOfType<Selectable>()) {
    if (works(*control)) found.push_back(control);
  }
  std::sort(found.begin(), found.end(), [](Selectable* a, Selectable* b) {
    const Vector2 ca = centre(*a);
    const Vector2 cb = centre(*b);
    if (std::fabs(ca.y - cb.y) > 1.0f) return ca.y > cb.y;
    return ca.x < cb.x;
  });
  return found;
}

Selectable* KeyboardNavigator::successorOf(const Selectable& gone) const {
  UiSystem* ui = UiSystem::current();
  const auto* rect = gone.gameObject().getComponent<RectTransform>();
  if (!ui || !rect || gone.isInteractable()) return nullptr;
  // Where `gone` lies now, not where the last layout put it: the layout passes a hidden control by, so
  // that place may be from before its screen was first laid out, or before its panel moved.
  const Rect now = rect->computeScreenRect({float(Screen::width()), float(Screen::height())});
  GameObject* there = ui->pointerTargetAt(centreOf(now));
  auto* control = there ? there->getComponent<Selectable>() : nullptr;
  const bool sibling = control && control->transform().parent() == gone.transform().parent();
  return sibling && control != &gone && works(*control) ? control : nullptr;
}

bool KeyboardNavigator::holdsKeys() const {
  const Selectable* control = focused_.get();
  return ringShown_ && control && works(*control);
}

bool KeyboardNavigator::anyHoldsKeys(World& world) {
  const auto navigators = world.behavioursOfType<KeyboardNavigator>();
  return std::any_of(navigators.begin(), navigators.end(), [](const KeyboardNavigator* navigator) {
    return navigator->isActiveAndEnabled() && navigator->holdsKeys();
  });
}

void KeyboardNavigator::focus(Selectable& control) {
  focused_ = control;
  ringShown_ = true;
}

bool KeyboardNavigator::press(Selectable& control) {
  if (!control.isInteractable()) return false;
  if (auto* button = dynamic_cast<Button*>(&control)) {
    button->onClick.raise();
    return true;
  }
  if (auto* toggle = dynamic_cast<Toggle*>(&control)) {
    toggle->setIsOn(!toggle->isOn());
    return true;
  }
  return false;
}

void KeyboardNavigator::move(float dx, float dy) {
  const std::vector<Selectable*> controls = reachable();
  Selectable* current = focused_.get();
  if (!current || std::find(controls.begin(), controls.end(), current) == controls.end()) {
    if (!controls.empty()) focus(*controls.front());
    return;
  }
  const Vector2 from = centre(*current);
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* control : controls) {
    if (control == current) continue;
    const Vector2 d = centre(*control) - from;
    const float along = d.x * dx + d.y * dy;
    if (along <= 1.0f) continue;
    const float across = std::fabs(d.x * dy - d.y * dx);
    const float score = along + across * kAcrossWeight;
    if (score < bestScore) {
      bestScore = score;
      best = control;
    }
  }
  if (best) focus(*best);
  ringShown_ = true;
}

void KeyboardNavigator::step(int by) {
  const std::vector<Selectable*> controls = reachable();
  if (controls.empty()) return;
  // Picked by Tab alone, a control not ringed is no place to step from: Tab starts from the first again.
  const auto at = arrowsMoveFocus || ringShown_ ? std::find(controls.begin(), controls.end(), focused_.get())
                                                : controls.end();
  const int count = static_cast<int>(controls.size());
  const int index = at == controls.end() ? (by > 0 ? -1 : count) : static_cast<int>(at - controls.begin());
  const int next = index + by;
  if (!arrowsMoveFocus && (next < 0 || next >= count)) {
    // Past the last control the keys go back to the play.
    focused_ = {};
    ringShown_ = false;
    return;
  }
  focus(*controls[static_cast<std::size_t>((next % count + count) % count)]);
}

Vector2 KeyboardNavigator::stickPush() {
  const Input& input = Input::current();
  const Vector2 stick{input.getGamepadAxis(GamepadAxis::LeftX), input.getGamepadAxis(GamepadAxis::LeftY)};
  const float reach = std::max(std::fabs(stick.x), std::fabs(stick.y));
  if (reach < kStickRest) stickPushed_ = false;
  if (stickPushed_ || reach < kStickPush) return {};
  stickPushed_ = true;
  if (std::fabs(stick.x) > std::fabs(stick.y)) return {stick.x > 0 ? 1.0f : -1.0f, 0.0f};
  return {0.0f, stick.y > 0 ? 1.0f : -1.0f};
}

void KeyboardNavigator::onFrame() {
  if (!Input::exists()) return;
  // The keys pressed while a cover is up (or that close it) are the cover's, not this screen's.
  if (const UiSystem* ui = UiSystem::current(); ui && ui->screenCovered()) return;
  const Input& input = Input::current();
  if (!focused_ || !works(*focused_)) {
    const Ref<Selectable> left = focused_;
    if (Selectable* back = returnTo_.get(); back && works(*back)) {
      focused_ = returnTo_;
      returnTo_ = {};
    } else if (Selectable* next = left ? successorOf(*left) : nullptr) {
      focused_ = *next;
    } else {
      for (const Ref<Selectable>& best : preferred) {
        if (!best || !works(*best)) continue;
        focused_ = best;
        returnTo_ = left;
        if (!ringOffered_) ringShown_ = ringOffered_ = true;
        break;
      }
    }
  }
  const auto down = [&input](KeyCode key, GamepadButton button) {
    return input.getKeyDown(key) || input.getGamepadButtonDown(button);
  };
  if (down(KeyCode::Escape, GamepadButton::B)) onBack.raise();
  auto* slider = dynamic_cast<Slider*>(focused_.get());
  const bool sliding = slider && slider->isInteractable();
  const Vector2 stick = stickPush();
  if (input.getKeyDown(KeyCode::Tab)) {
    step(input.getKey(KeyCode::LeftShift) || input.getKey(KeyCode::RightShift) ? -1 : 1);
  } else if (!arrowsMoveFocus && !holdsKeys()) {
    // The arrows, Space and Return are the play's until Tab picks a control.
  } else if (down(KeyCode::UpArrow, GamepadButton::DpadUp) || stick.y > 0) {
    move(0, 1);
  } else if (down(KeyCode::DownArrow, GamepadButton::DpadDown) || stick.y < 0) {
    move(0, -1);
  } else if (sliding && (input.getKey(KeyCode::LeftArrow) || input.getKey(KeyCode::RightArrow))) {
    // Held arrows keep sliding, a whole number per frame or a fiftieth of the range.
    const float stepSize = slider->wholeNumbers() ? 1.0f : (slider->maxValue() - slider->minValue()) / 50.0f;
    const bool firstOrHeld = input.getKeyDown(KeyCode::LeftArrow) || input.getKeyDown(KeyCode::RightArrow) ||
                             gameObject().world().time().frameCount() % 6 == 0;
    if (firstOrHeld)
      slider->setValue(slider->value() + (input.getKey(KeyCode::RightArrow) ? stepSize : -stepSize));
    ringShown_ = true;
  } else if (down(KeyCode::LeftArrow, GamepadButton::DpadLeft) || stick.x < 0) {
    move(-1, 0);
  } else if (down(KeyCode::RightArrow, GamepadButton::DpadRight) || stick.x > 0) {
    move(1, 0);
  } else if (input.getKeyDown(KeyCode::Return) || input.getKeyDown(KeyCode::KeypadEnter) ||
             down(KeyCode::Space, GamepadButton::A)) {
    if (Selectable* control = focused_.get(); control && ringShown_ && works(*control)) {
      press(*control);
    } else {
      move(0, -1);
    }
  }
  if (input.getMouseButtonDown(0)) ringShown_ = false;
}

void KeyboardNavigator::onOverlay(Overlay& overlay) {
  Selectable* control = focused_.get();
  // Not over whatever covers the control now (an advert, a panel come up over it).
  if (!ringShown_ || !control || !works(*control)) return;
  const auto* rect = control->gameObject().getComponent<RectTransform>();
  if (!rect) return;
  const Rect r = rect->screenRect();
  const float w = kRingWidth;
  overlay.fillRect(Rect(r.x - w, r.y - w, r.width + 2 * w, w), kRing);
  overlay.fillRect(Rect(r.x - w, r.y + r.height, r.width + 2 * w, w), kRing);
  overlay.fillRect(Rect(r.x - w, r.y, w, r.height), kRing);
  overlay.fillRect(Rect(r.x + r.width, r.y, w, r.height), kRing);
}

}  // namespace engine
