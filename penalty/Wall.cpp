/*
 * Moves figures between two lists, the pool and the standing wall, and places the standing ones
 * for a kick. setWall works out the kick's angle, takes every figure back, draws the needed number
 * at random and lines them up from a point on the way to a post. The shoot event then makes the
 * visible ones jump, while the opacity and uniform methods work on the materials, whichever
 * figures stand.
 */
#include "penalty/Wall.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "penalty/Shoot.h"

namespace penalty {

namespace {

using engine::Vector3;

// The figure counts by the size of the kick's angle: below each bound, this many.
struct CountBelow {
  float angle;
  std::size_t figures;
};
// Bounds must rise, because figuresFor takes the first one above the angle's size. An angle of
// -26.6 gives 4, exactly 10 gives 5, and 40 or more falls through to kWidestCount.
constexpr CountBelow kCounts[] = {{10.0f, 6}, {20.0f, 5}, {30.0f, 4}, {40.0f, 3}};
constexpr std::size_t kWidestCount = 2;
constexpr float kJumpFade = 0.06f;

void show(engine::GameObject* figure, bool visible) {
  if (figure && figure->activeSelf() != visible) figure->setActive(visible);
}

}  // namespace

void Wall::onCreate() {
  share = this;
  _isWall = false;
  showAll(false);
}

void Wall::onStart() {
  shootToken_ = Shoot::EventShoot.subscribe(*this, [this] { jump(); });
}

void Wall::onDestroy() {
  Shoot::EventShoot.unsubscribe(shootToken_);
  if (share.get() == this) share.reset();
}

void Wall::jump() {
  for (const auto& ref : _bodies) {
    engine::GameObject* figure = ref.get();
    // A hidden wall gets the shoot event too, so figures that are not showing are passed over.
    if (!figure || !figure->activeInHierarchy()) continue;
    if (auto* clips = figure->getComponent<engine::ClipPlayer>()) clips->crossFade(kJumpClip, kJumpFade);
  }
}

void Wall::showAll(bool visible) {
  for (const auto& figure : _bodies) show(figure.get(), visible);
  for (const auto& figure : _bodiesEditor) show(figure.get(), visible);
}

void Wall::setIsWall(bool value) {
  _isWall = value;
  showAll(value);
}

void Wall::OnToggle_Wall(bool val) {
  showAll(val);
}

// Takes the goal's centre as the origin and ignores height. From x -10, z -20 the direction to the
// goal is (10, 20), atan2 gives about 63.4 degrees, and the result is about 26.6.
float Wall::angleOf(Vector3 ballPosition) {
  const Vector3 toGoal = Vector3(-ballPosition.x, 0.0f, -ballPosition.z).normalized();
  return 90.0f - std::atan2(toGoal.z, toGoal.x) * engine::mathf::kRad2Deg;
}

std::size_t Wall::figuresFor(float angle) {
  const float size = std::fabs(angle);
  for (const CountBelow& count : kCounts) {
    if (size < count.angle) return count.figures;
  }
  return kWidestCount;
}

// Hides the figures as well as pooling them, so those not drawn for the next kick stay out of
// sight.
void Wall::takeBackEveryFigure() {
  for (const auto& figure : _bodies) _bodiesEditor.push_back(figure);
  _bodies.clear();
  for (const auto& figure : _bodiesEditor) show(figure.get(), false);
}

void Wall::setWall(Vector3 ballPosition) {
  if (!_isWall) {
    showAll(false);
    return;
  }
  const float angle = angleOf(ballPosition);
  const std::size_t count = figuresFor(angle);
  takeBackEveryFigure();
  engine::Random& random = engine::Random::global();
  for (std::size_t i = 0; i < count && !_bodiesEditor.empty(); ++i) {
    // Drawing without putting back keeps a figure from standing twice. The copy into _bodies comes
    // first, because erase invalidates the iterator. A pool smaller than the count gives a shorter
    // wall.
    const auto drawn = _bodiesEditor.begin() + random.range(0, static_cast<int>(_bodiesEditor.size()));
    _bodies.push_back(*drawn);
    _bodiesEditor.erase(drawn);
  }

  engine::Transform* pole = angle > 0.0f ? _poleLeft.get() : _poleRight.get();
  if (!pole) return;
  const Vector3 toPole = (pole->position() - ballPosition).normalized();
  // The line from the ball toward the post meets the plane z = ball z + 11.
  const float along = kDistanceFromBall / toPole.z;
  const Vector3 point = ballPosition + toPole * along;
  const float s = engine::mathf::sign(angle);
  const engine::Quaternion facingTheBall =
      engine::Quaternion::lookRotation(Vector3(ballPosition.x - point.x, 0.0f, ballPosition.z - point.z));
  // The row starts one spacing before the line and grows the other way: at a positive angle, four
  // figures stand at -0.5, 0, 0.5 and 1 from the point.
  float x = point.x - kFigureSpacing * s;
  for (const auto& ref : _bodies) {
    if (engine::GameObject* figure = ref.get()) {
      figure->transform().setPositionAndRotation(Vector3(x, 0.0f, point.z), facingTheBall);
      show(figure, true);
      if (auto* clips = figure->getComponent<engine::ClipPlayer>()) clips->play(kStandClip);
    }
    // Steps on even for a figure that is gone, which leaves a gap instead of moving the rest.
    x += kFigureSpacing * s;
  }
}

void Wall::setWallAlpha(bool isFront) {
  for (art::HumanoidRig::Materials& dress : _dresses)
    art::HumanoidRig::setOpacity(dress, isFront ? 1.0f : kBackAlpha);
  for (const auto& number : _numbers) {
    engine::Color c = number->color();
    c.a = isFront ? 1.0f : kBackAlpha;
    number->setColor(c);
  }
}

void Wall::setWallUniform(Country country) {
  engine::Resources& resources = engine::Resources::global();
  const std::string uniform = fmt::format("Uniform/UniformFootball_{}", countryName(country));
  if (auto texture = resources.get<engine::Texture>(uniform)) {
    for (const art::HumanoidRig::Materials& dress : _dresses) {
      dress.shirt->setShader(engine::Material::kDiffuse);
      // White leaves the texture's own colours untinted.
      dress.shirt->setColor(engine::Color::white());
      dress.shirt->setMainTexture(texture);
    }
  }
  engine::Random& random = engine::Random::global();
  for (const auto& number : _numbers) {
    const int drawn = random.range(kLowestNumber, kNumbersAbove);
    if (auto texture = resources.get<engine::Texture>(fmt::format("Numbers/number{}", drawn)))
      number->setMainTexture(texture);
  }
}

}  // namespace penalty
