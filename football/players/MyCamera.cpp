#include "football/players/MyCamera.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "football/match/CoreGame.h"
#include "football/players/Ball.h"

namespace football {

using engine::Vector3;

void MyCamera::onCreate() {
  coreGame = getComponent<CoreGame>();
}

void MyCamera::onLateFrame() {
  if (!coreGame) coreGame = getComponent<CoreGame>();
  if (!coreGame || !Ball) return;
  const CoreGame::InGameState s = coreGame->state;
  if (frameHumansRestart()) return;
  if (s != CoreGame::InGameState::PLAYING && s != CoreGame::InGameState::PREPARE_TO_KICK_OFF) return;

  Vector3 limited = transform().position();
  limited.x = std::min(limited.x, kMaxX);
  limited.z = engine::mathf::clamp(limited.z, -kMaxAbsZ, kMaxAbsZ);
  transform().setPosition(limited);

  engine::GameObject* owner = Ball->owner.get();
  hasOwner = owner != nullptr;
  target = hasOwner ? &owner->transform() : &Ball->transform();
  const Vector3 targetPosition = target->position();

  oldPos = transform().position();
  const Vector3 desired = targetPosition + targetOffsetPos;
  const Vector3 eased{engine::mathf::lerp(oldPos.x, desired.x, kPositionEase),
                      engine::mathf::lerp(oldPos.y, desired.y, kPositionEase),
                      engine::mathf::lerp(oldPos.z, desired.z, kPositionEase)};
  const Vector3 look =
      Vector3::lerp(oldTarget, targetPosition, hasOwner ? kLookEaseHeldBall : kLookEaseFreeBall);

  transform().setPosition(eased);
  transform().lookAt(look);
  oldTarget = look;
}

bool MyCamera::frameHumansRestart() {
  using State = CoreGame::InGameState;
  const State s = coreGame->state;
  if (!coreGame->humanTakesRestart()) return false;
  // The human aims the restart: the camera comes round to the taker and where the ball is to go, with
  // both in the middle of the picture, clear of the stick and the buttons.
  Vector3 look;
  Vector3 from;
  if (s == State::SAQUE_BANDA_APUNTANDO || s == State::SAQUE_BANDA_SACANDO) {
    // The camera stands back from the thrower, over a point towards the middle of the pitch (nearer would
    // put it in the stand behind the touchline on its own side). While he aims it turns to a point just
    // infield of him, so that he stands between the prompt and the controls whichever touchline it is;
    // once he throws it looks up to that point towards the middle, where the ball goes.
    Vector3 line = coreGame->postionBanda;
    line.y = 0.0f;
    const Vector3 middle(0.0f, 0.0f, line.z);
    const Vector3 over = Vector3::lerp(line, middle, kThrowInCameraTowardsMiddle);
    look =
        s == State::SAQUE_BANDA_APUNTANDO ? line + (middle - line).normalized() * kThrowInLookInfield : over;
    from = over + targetOffsetPos;
  } else if (s == State::CORNER_APUNTANDO || s == State::CORNER_SACANDO || s == State::CORNER_SACANDO_2) {
    const engine::Transform* spot = coreGame->cornerSource.get();
    const engine::GameObject* area = coreGame->areaCorner.get();
    if (!spot || !area) return false;
    // Along the goal line towards the area, so the line crosses the middle of the picture, below the
    // prompt and above the stick and the buttons.
    look = Vector3::lerp(spot->position(), area->transform().position(), kCornerLookTowardsArea);
    look.z = spot->position().z;
    look.y = 0.0f;
    // From the pitch, looking at the goal line: the line runs across the picture, the corner spot to
    // one side of the middle and the goal to the other.
    const Vector3 infield(0.0f, 0.0f, spot->position().z > 0.0f ? -1.0f : 1.0f);
    from = look + infield * kCornerCameraBack + Vector3(0.0f, kCornerCameraHeight, 0.0f);
  } else {
    return false;
  }
  oldPos = transform().position();
  transform().setPosition(Vector3::lerp(oldPos, from, kPositionEase));
  oldTarget = Vector3::lerp(oldTarget, look, kPositionEase);
  transform().lookAt(oldTarget);
  return true;
}

}  // namespace football
