#include "scenes/penalty/KeeperControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PrimaryPointer.h"
#include "engine/render/Screen.h"
#include "engine/ui/KeyboardNavigator.h"
#include "penalty/GoalKeeperHorizontalFly.h"
#include "penalty/Shoot.h"

namespace scenes::shootout {

void KeeperControls::onFrame() {
  penalty::GoalKeeperHorizontalFly* fly = penalty::GoalKeeperHorizontalFly::share.get();
  if (!fly || fly->IsAIControl()) return;
  const engine::Input& input = engine::Input::current();
  const engine::PrimaryPointer pointer = engine::PrimaryPointer::read(input);
  // A finger on one of the screen's controls works that control, not the keeper.
  const bool fingerDown = (pointer.pressed || pointer.held) &&
                          !penalty::Shoot::onAScreenControl(gameObject().world(), pointer.position);
  const bool onTheLeft = pointer.position.x < static_cast<float>(engine::Screen::width()) / 2.0f;
  // While a screen control holds the keys (the level slider, picked with Tab), they are not the keeper's.
  const bool keys = !engine::KeyboardNavigator::anyHoldsKeys(gameObject().world());
  // Seen from behind the keeper, the screen's left is his left.
  const bool left =
      (keys && (input.getKey(engine::KeyCode::LeftArrow) || input.getKey(engine::KeyCode::A))) ||
      (fingerDown && onTheLeft);
  const bool right =
      (keys && (input.getKey(engine::KeyCode::RightArrow) || input.getKey(engine::KeyCode::D))) ||
      (fingerDown && !onTheLeft);
  if (left && !right) fly->MoveGKToLeft();
  if (right && !left) fly->MoveGKToRight();
}

}  // namespace scenes::shootout
