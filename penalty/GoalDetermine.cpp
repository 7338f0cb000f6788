/*
 * Decides how a shot ended by sampling the ball's position each frame. The shot event calls
 * watch(), which clears the timers and turns _goalCheck on; onFrame() then compares the ball with
 * the goal line at _pointDown and hands over to checkPastTheLine() or checkInFront(). These end
 * the shot through goal() or miss(), which turn _goalCheck off before finish() raises
 * EventFinishShoot, so a shot is reported once. A goal also counts up totalGoals and starts the
 * icon and flash tweens, which run on after the shot is over.
 */
#include "penalty/GoalDetermine.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "penalty/Shoot.h"

namespace penalty {

namespace {

using engine::Vector3;

// The sideways miss timer's tolerance by the ball's squared speed.
constexpr float kFastSpeedSquared = 2.0f;
// Squared like the limit above, to save a square root: the two stand for speeds of about 1.41 and
// 0.55.
constexpr float kSlowSpeedSquared = 0.3f;
constexpr float kFastTolerance = 10.0f;
constexpr float kSlowTolerance = 4.0f;

constexpr Vector3 kIconStartScale{0.6f, 0.6f, 1.0f};
constexpr Vector3 kIconEndScale{0.9f, 0.9f, 1.0f};
constexpr float kIconSeconds = 1.0f;
constexpr float kIconFadeSeconds = 0.5f;
constexpr float kIconStartAlpha = 0.5f;
constexpr float kFlashAlpha = 50.0f / 255.0f;
constexpr float kFlashDelay = 0.5f;
constexpr float kFlashSeconds = 1.5f;

engine::TweenSystem* tweens() {
  return engine::TweenSystem::exists() ? &engine::TweenSystem::current() : nullptr;
}

// Changes just the alpha and keeps the material's own colour; whatever else uses the same material
// changes with it.
void setTint(engine::Material& material, float alpha) {
  engine::Color tint = material.color(GoalDetermine::kTintColor);
  tint.a = alpha;
  material.setColor(GoalDetermine::kTintColor, tint);
}

}  // namespace

void GoalDetermine::onCreate() {
  share = this;
  if (engine::GameObject* icon = _templateGoalSuccess.get()) icon->setActive(false);
}

void GoalDetermine::onStart() {
  if (!_ball) {
    if (Shoot* shoot = Shoot::share.get()) _ball = &shoot->transform();
  }
  shootToken_ = Shoot::EventShoot.subscribe(*this, [this] { watch(); });
}

void GoalDetermine::onDestroy() {
  Shoot::EventShoot.unsubscribe(shootToken_);
  if (share.get() == this) share.reset();
}

void GoalDetermine::watch() {
  _count1 = 0.0f;
  _count2 = 0.0f;
  _count3 = 0.0f;
  _goalCheck = true;
  // Both start at the ball, so the first frame is not compared with where the last shot ended.
  _posPrev = _posCur = ballPosition();
  _poleArea = Area::None;
}

void GoalDetermine::hitPole(Area poleArea, Vector3 contactPoint) {
  // Touches between shots are dropped; during one, the latest touch replaces the earlier.
  if (!_goalCheck) return;
  _poleArea = poleArea;
  _contactPointWithPole = contactPoint;
}

void GoalDetermine::onFrame() {
  if (!_goalCheck) return;
  const float dt = gameObject().world().time().deltaTime();
  _posPrev = _posCur;
  _posCur = ballPosition();
  const engine::Transform* down = _pointDown.get();
  if (!down) return;
  if (_posCur.z >= down->position().z) {
    checkPastTheLine(dt);
  } else {
    checkInFront(dt);
  }
}

// A ball inside the box of the markers is a goal at once, while one outside it must add up more
// than kMissAfter: at 0.25 s a frame, four frames reach exactly 1.0 and the fifth decides. A
// missing marker counts as outside.
void GoalDetermine::checkPastTheLine(float dt) {
  const engine::Transform* back = _pointBack.get();
  const engine::Transform* left = _pointLeft.get();
  const engine::Transform* right = _pointRight.get();
  const engine::Transform* up = _pointUp.get();
  const bool inside = back && left && right && up && _posCur.z <= back->position().z &&
                      left->position().x < _posCur.x && _posCur.x < right->position().x && 0.0f < _posCur.y &&
                      _posCur.y < up->position().y;
  if (inside) {
    _count1 = 0.0f;
    goal();
    return;
  }
  _count1 += dt;
  if (_count1 > kMissAfter) miss();
}

void GoalDetermine::checkInFront(float dt) {
  // z grows toward the goal, so an equal value means a ball that gains no ground and a smaller one
  // a ball coming back.
  if (_posCur.z <= _posPrev.z) {
    _count2 += dt;
    if (_count2 > kMissAfter) miss();
    return;
  }
  _count2 = 0.0f;
  engine::Rigidbody* body = nullptr;
  if (engine::Transform* ball = _ball.get()) body = ball->gameObject().getComponent<engine::Rigidbody>();
  const float s = body ? body->velocity().sqrMagnitude() : 0.0f;
  // A squared speed of 1 allows 4 units sideways. A ball at x = 5 then runs up the timer while it
  // drifts outward and clears it when it turns inward; below 0.3 the tolerance is zero and the
  // timer runs in either direction.
  _distance = s >= kFastSpeedSquared ? kFastTolerance : s >= kSlowSpeedSquared ? kSlowTolerance : 0.0f;
  if (std::fabs(_posCur.x) <= _distance) {
    _count3 = 0.0f;
  } else if (std::fabs(_posCur.x) > std::fabs(_posPrev.x) || s < kSlowSpeedSquared) {
    _count3 += dt;
    if (_count3 > kMissAfter) miss();
  } else {
    _count3 = 0.0f;
  }
}

void GoalDetermine::goal() {
  // Off before the event goes out, so a listener that starts the next shot at once keeps its
  // watch().
  _goalCheck = false;
  Area zone = zoneOf(_posCur);
  Vector3 iconAt = _posCur;
  if (_poleArea != Area::None) {
    // A goal off either post counts as the high-score corner, shown where the post was hit.
    zone = Area::CornerLeft;
    iconAt = _contactPointWithPole;
  }
  // Runs before finish(), so listeners already see the new totalGoals.
  setGoalSuccesIcon(zone, iconAt);
  finish(true, zone);
}

void GoalDetermine::miss() {
  _goalCheck = false;
  finish(false, Area::None);
}

void GoalDetermine::finish(bool isGoal, Area area) {
  engine::trace::event("shot_finished", {{"goal", isGoal}, {"area", areaName(area)}});
  EventFinishShoot.raise(isGoal, area);
}

Area GoalDetermine::zoneOf(Vector3 p) const {
  const std::pair<const engine::Ref<engine::MeshRenderer>*, Area> zones[] = {
      {&_areaTop, Area::Top},
      {&_areaLeft, Area::Left},
      {&_areaRight, Area::Right},
      {&_areaCornerLeft, Area::CornerLeft},
      {&_areaCornerRight, Area::CornerRight},
  };
  // The first match wins, so where bounds overlap the top zone goes before the sides and the sides
  // before the corners; a goal in none of them is Normal.
  for (const auto& [renderer, area] : zones) {
    if (const engine::MeshRenderer* r = renderer->get(); r && r->bounds().contains(p)) return area;
  }
  return Area::Normal;
}

void GoalDetermine::setGoalSuccesIcon(Area area, Vector3 position) {
  engine::GameObject* icon = _templateGoalSuccess.get();
  ++totalGoals;
  if (icon) {
    icon->setActive(true);
    icon->transform().setPosition(position);
  }
  if (_matCenter) {
    const bool ordinary = area == Area::None || area == Area::Normal;
    _matCenter->setMainTexture(ordinary ? _centerNormal : _centerCritical);
  }
  engine::TweenSystem* tween = tweens();
  if (icon && tween) {
    icon->transform().setLocalScale(kIconStartScale);
    engine::Ref<engine::GameObject> iconRef = icon;
    tween->scale(icon->transform(), kIconEndScale, kIconSeconds).setOnComplete([iconRef] {
      if (engine::GameObject* shown = iconRef.get()) shown->setActive(false);
    });
    if (auto* renderer = icon->getComponentInChildren<engine::MeshRenderer>(true)) {
      if (std::shared_ptr<engine::Material> material = renderer->sharedMaterial()) {
        setTint(*material, kIconStartAlpha);
        // Half a second in and half a second out add up to kIconSeconds, so the icon has faded
        // away as the scale tween hides it.
        tween->value(kIconStartAlpha, 1.0f, kIconFadeSeconds, [material](float a) { setTint(*material, a); })
            .setEase(engine::Ease::InCubic)
            .setOwner(*icon)
            .setOnComplete([material, tween] {
              tween->value(1.0f, 0.0f, kIconFadeSeconds, [material](float a) { setTint(*material, a); })
                  .setEase(engine::Ease::OutCubic);
            });
      }
    }
  }
  flashingHighScoreAreas();
}

// The effects hold their tint for 0.5 s, fade over 1.5 s and are switched off after about 2 s.
void GoalDetermine::flashingHighScoreAreas() {
  showEffects(true);
  setTintAlpha(_effectTop.get(), kFlashAlpha);
  setTintAlpha(_effectCornerLeft.get(), kFlashAlpha);
  engine::TweenSystem* tween = tweens();
  if (!tween) return;
  engine::Ref<GoalDetermine> self = this;
  tween
      ->value(kFlashAlpha, 0.0f, kFlashSeconds,
              [self](float a) {
                if (GoalDetermine* g = self.get()) {
                  g->setTintAlpha(g->_effectTop.get(), a);
                  g->setTintAlpha(g->_effectCornerLeft.get(), a);
                }
              })
      .setDelay(kFlashDelay)
      .setOwner(gameObject())
      .setOnComplete([self] {
        if (GoalDetermine* g = self.get()) g->showEffects(false);
      });
}

void GoalDetermine::showEffects(bool on) {
  for (const auto* effect :
       {&_effectTop, &_effectLeft, &_effectRight, &_effectCornerLeft, &_effectCornerRight}) {
    if (engine::MeshRenderer* r = effect->get()) r->setEnabled(on);
  }
}

void GoalDetermine::setTintAlpha(engine::MeshRenderer* renderer, float alpha) const {
  if (!renderer) return;
  if (std::shared_ptr<engine::Material> material = renderer->sharedMaterial()) setTint(*material, alpha);
}

Vector3 GoalDetermine::ballPosition() const {
  const engine::Transform* ball = _ball.get();
  return ball ? ball->position() : Vector3::zero();
}

}  // namespace penalty
