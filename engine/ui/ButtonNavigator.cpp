/*
 * Moves a choice through a list of buttons and presses the chosen one from keyboard or gamepad.
 * usable() filters the list afresh on each call, and chosen() checks the remembered button against
 * it, falling back to the first usable one. onFrame() stores that result, applies at most one step
 * and then handles a press, while onOverlay() draws the frame round whatever chosen() gives at
 * that moment.
 */
#include "engine/ui/ButtonNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A stick pushed this far moves the choice; it must come back under the lower mark first.
constexpr float kStickPush = 0.6f;
constexpr float kStickRest = 0.3f;
constexpr float kFrameWidth = 4.0f;

// Looks at size alone, not position; a button without a RectTransform counts as off the screen.
bool onScreen(const Button& button) {
  const RectTransform* rect = button.getComponent<RectTransform>();
  return rect && rect->screenRect().width > 1.0f && rect->screenRect().height > 1.0f;
}

}  // namespace

std::vector<Button*> ButtonNavigator::usable() const {
  std::vector<Button*> on;
  for (const auto& ref : buttons) {
    Button* button = ref.get();
    if (button && button->isInteractable() && onScreen(*button)) on.push_back(button);
  }
  return on;
}

Button* ButtonNavigator::chosen() const {
  const std::vector<Button*> on = usable();
  Button* current = chosen_.get();
  if (current && std::find(on.begin(), on.end(), current) != on.end()) return current;
  return on.empty() ? nullptr : on.front();
}

void ButtonNavigator::onFrame() {
  const std::vector<Button*> on = usable();
  Button* current = chosen();
  // Stored before the input check, so a fallback choice sticks even in a frame without input.
  chosen_ = current;
  if (!current || !Input::exists()) return;
  const Input& input = Input::current();

  // Right and negative LeftY both count as forward, and they add up: x = 0.5 with y = -0.5 gives
  // 1.0, past the push mark.
  const float stick = input.getGamepadAxis(GamepadAxis::LeftX) - input.getGamepadAxis(GamepadAxis::LeftY);
  int step = 0;
  if (input.getKeyDown(KeyCode::RightArrow) || input.getKeyDown(KeyCode::DownArrow) ||
      input.getGamepadButtonDown(GamepadButton::DpadRight) ||
      input.getGamepadButtonDown(GamepadButton::DpadDown)) {
    step = 1;
  } else if (input.getKeyDown(KeyCode::LeftArrow) || input.getKeyDown(KeyCode::UpArrow) ||
             input.getGamepadButtonDown(GamepadButton::DpadLeft) ||
             input.getGamepadButtonDown(GamepadButton::DpadUp)) {
    step = -1;
  } else if (!stickPushed_ && std::fabs(stick) > kStickPush) {
    step = stick > 0.0f ? 1 : -1;
  }
  // Latched even when a key made the step, so a held stick adds no second one next frame. Between
  // the two marks the latch keeps its value.
  if (std::fabs(stick) > kStickPush) stickPushed_ = true;
  if (std::fabs(stick) < kStickRest) stickPushed_ = false;

  if (step != 0) {
    // chosen() picks from the same filtered list, so the search finds current. Clamping stops at
    // the ends: of three buttons, index 2 plus 1 stays 2.
    const auto at = std::find(on.begin(), on.end(), current) - on.begin();
    const auto count = static_cast<std::ptrdiff_t>(on.size());
    current = on[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(at + step, 0, count - 1))];
    chosen_ = current;
  }
  if (input.getKeyDown(KeyCode::Return) || input.getKeyDown(KeyCode::KeypadEnter) ||
      input.getKeyDown(KeyCode::Space) || input.getGamepadButtonDown(GamepadButton::A)) {
    // Comes after the move, so a press in the same frame goes to the newly chosen button.
    current->onClick.raise();
  }
}

void ButtonNavigator::onOverlay(Overlay& overlay) {
  const Button* current = chosen();
  if (!current) return;
  // usable() admits only buttons with a RectTransform, so the pointer needs no test here.
  const Rect r = current->getComponent<RectTransform>()->screenRect();
  const float w = kFrameWidth;
  // The strips lie outside the button; the first two run w further at both ends to fill the
  // corners.
  overlay.fillRect({r.x - w, r.y - w, r.width + 2.0f * w, w}, frameColour);
  overlay.fillRect({r.x - w, r.yMax(), r.width + 2.0f * w, w}, frameColour);
  overlay.fillRect({r.x - w, r.y, w, r.height}, frameColour);
  overlay.fillRect({r.xMax(), r.y, w, r.height}, frameColour);
}

}  // namespace engine
