#include "penalty/ShootOutPilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Screen.h"
#include "penalty/BallTarget.h"
#include "penalty/GoalKeeper.h"
#include "penalty/GoalKeeperHorizontalFly.h"
#include "penalty/Shoot.h"
#include "penalty/Wall.h"

namespace penalty {

namespace {

using engine::Vector2;
using engine::Vector3;

// The late push that bends the ball is spread over this many frames.
constexpr int kBendFrames = 2;
// Where the finger goes down, as shares of the screen.
constexpr float kPressHeight = 0.18f;
constexpr float kPressSpread = 0.08f;

// A swipe aimed into the wall is drawn again, up to this many times.
constexpr int kAimAttempts = 12;
// The wall's figures reach this high when they jump, and this far to either side of their middles.
constexpr float kWallTop = 2.2f;
constexpr float kWallHalfWidth = 0.35f;

// Whether a ball from `spot` moving at `flat` along the ground and `lift` upward goes over or past the
// wall's figures.
bool clearsTheWall(const Wall& wall, Vector3 spot, Vector3 flat, float lift, float gravity) {
  float lowest = std::numeric_limits<float>::max();
  float highest = std::numeric_limits<float>::lowest();
  float wallZ = spot.z;
  for (const auto& ref : wall._bodies) {
    if (const engine::GameObject* figure = ref.get()) {
      const Vector3 at = figure->transform().position();
      lowest = std::min(lowest, at.x);
      highest = std::max(highest, at.x);
      wallZ = at.z;
    }
  }
  if (flat.z <= 0.0f || wallZ <= spot.z) return true;
  const float t = (wallZ - spot.z) / flat.z;
  const float x = spot.x + flat.x * t;
  const float y = spot.y + lift * t - 0.5f * gravity * t * t;
  return y > kWallTop || x < lowest - kWallHalfWidth || x > highest + kWallHalfWidth;
}

bool playerKicks() {
  const GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share.get();
  return fly && fly->IsAIControl();
}

}  // namespace

void ShootOutPilot::onCreate() {
  shootToken_ = Shoot::EventShoot.subscribe(*this, [this] {
    computerKicked_ = !playerKicks();
    sinceKick_ = 0.0f;
  });
}

void ShootOutPilot::onDestroy() {
  Shoot::EventShoot.unsubscribe(shootToken_);
}

void ShootOutPilot::onFrame() {
  const float dt = gameObject().world().time().deltaTime();
  if (swipe_.planned()) {
    swipe_.play(kSwipeFinger);
    return;
  }
  const Shoot* shoot = Shoot::share.get();
  if (!shoot) return;
  if (playerKicks()) {
    holdKey(0);
    const bool ready = shoot->touchEnabled() && shoot->_isShooting && !shoot->_isShoot;
    waited_ = ready ? waited_ + dt : 0.0f;
    if (waited_ >= thinkSeconds) {
      waited_ = 0.0f;
      planSwipe();
    }
    return;
  }
  keepGoal(dt);
}

void ShootOutPilot::planSwipe() {
  const Shoot* shoot = Shoot::share.get();
  if (!shoot || !shoot->_ballParent || shoot->factorLeftRight <= 0.0f || shoot->factorUp <= 0.0f) return;
  engine::Random& random = engine::Random::global();
  const Vector3 spot = shoot->_cachedTrans->position();
  const Vector3 forward = shoot->_ballParent->forward();
  const Vector3 right = shoot->_ballParent->right();
  const float gravity = -engine::PhysicsWorld::current().gravity().y;
  const Wall* wall = Wall::share.get();
  const bool walled = wall && wall->IsWall() && !wall->_bodies.empty();
  // A late push bends the ball; the first one leaves room for it, so the aim still holds. Over a
  // wall the pilot keeps the ball straight, so that it goes where it was seen to go.
  const float steerable = (-shoot->_ballControlLimit - spot.z) / shoot->_zVelocity;
  const float bend = !walled && steerable > bendAfter + 0.1f ? random.range(-bendSpeed, bendSpeed) : 0.0f;
  ShotSwipe::Launch launch;
  for (int attempt = 0; attempt < kAimAttempts; ++attempt) {
    const Vector3 aim(random.range(-aimHalfWidth, aimHalfWidth), random.range(aimLow, aimHigh), 0.0f);
    launch = ShotSwipe::toward(*shoot, aim, bend, bendAfter);
    if (!walled || clearsTheWall(*wall, spot, forward * shoot->_zVelocity + right * launch.sideways,
                                 launch.lift, gravity))
      break;
  }

  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  const Vector2 at{width * (0.5f + random.range(-kPressSpread, kPressSpread)), height * kPressHeight};
  swipe_.stroke(*shoot, at, launch);
  const int bendFrame =
      1 + static_cast<int>(bendAfter * static_cast<float>(gameObject().world().time().targetFrameRate()));
  const float bendPixels = ShotSwipe::pixelsAcross(*shoot, bend) / kBendFrames;
  for (int i = 0; i < kBendFrames; ++i) swipe_.drag({bendPixels, 0.0f}, i == 0 ? bendFrame : 1);
  swipe_.lift();
}

void ShootOutPilot::keepGoal(float dt) {
  sinceKick_ += dt;
  const GoalKeeper* keeper = GoalKeeper::share.get();
  const BallTarget* target = BallTarget::share.get();
  if (!computerKicked_ || sinceKick_ < reactionSeconds || !keeper || !target || !target->_ballTarget) {
    holdKey(0);
    return;
  }
  const float gap = target->_ballTarget->position().x - keeper->transform().position().x;
  // The keeper's left, a step toward +x, is the left arrow from behind him.
  holdKey(std::fabs(gap) <= keeperTolerance ? 0 : gap > 0.0f ? -1 : 1);
}

void ShootOutPilot::holdKey(int direction) {
  if (direction == heldDirection_) return;
  engine::ScriptedInput script;
  if (heldDirection_ < 0) script.releaseKey(engine::KeyCode::LeftArrow);
  if (heldDirection_ > 0) script.releaseKey(engine::KeyCode::RightArrow);
  if (direction < 0) script.pressKey(engine::KeyCode::LeftArrow);
  if (direction > 0) script.pressKey(engine::KeyCode::RightArrow);
  heldDirection_ = direction;
}

}  // namespace penalty
