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

}  // namespace football
