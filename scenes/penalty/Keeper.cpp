#include "scenes/penalty/Keeper.h"

#include "art/figures/ClipLibrary.h"
#include "art/figures/FigureRecipe.h"
#include "engine/animation/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "penalty/GoalKeeper.h"
#include "penalty/GoalKeeperClone.h"
#include "penalty/GoalKeeperHorizontalFly.h"
#include "penalty/GoalKeeperLevel.h"
#include "penalty/GoalKeeperRootMotion.h"
#include "penalty/Tags.h"
#include "scenes/penalty/BodyColliders.h"

namespace scenes::shootout {

namespace {

using engine::AnimationCurve;
using engine::Vector3;

constexpr art::FigureKit kKeeperKit{{0.10f, 0.62f, 0.32f},
                                    {0.05f, 0.20f, 0.12f},
                                    {0.06f, 0.08f, 0.10f},
                                    {0.10f, 0.62f, 0.32f},
                                    {0.95f, 0.95f, 0.95f},
                                    {0.80f, 0.58f, 0.42f},
                                    {0.12f, 0.08f, 0.05f},
                                    0,
                                    true,
                                    {0.98f, 0.45f, 0.10f}};
constexpr float kStandingZ = -0.5f;
constexpr float kShadowSize = 1.0f;

// The dives by level: from the slowest and narrowest computer keeper (0) to the quickest and widest
// (12); level 13 is the player's keeper.
constexpr float kSlowestDive = 1.1f;
constexpr float kQuickestDive = 1.9f;
constexpr float kNarrowestDive = 0.85f;
constexpr float kWidestDive = 1.25f;
constexpr float kPlayerDive = 1.6f;
constexpr float kPlayerWidth = 1.1f;
// The hands are furthest out this far into a dive; the twin's stance lasts that long, so a dive that
// starts as soon as the ball is within that many seconds of the marker reaches it in time.
constexpr float kReachShare = 0.4f;
constexpr float kDiveClipSeconds = 1.2f;
// How far to either side a dive reaches by itself, before its sideways slide.
constexpr float kDiveReach = 1.2f;
// The keeper goes back to his standing point at the end of each pass of his idle: a slow one, so that
// he rarely does so with a shot on its way.
constexpr float kIdleSeconds = 4.0f;

constexpr float kBodyRadius = 0.16f;
constexpr float kLimbRadius = 0.07f;
constexpr float kGloveRadius = 0.14f;
constexpr float kHeadRadius = 0.13f;

// How fully the hands reach over the dive's progress, and over the ball's remaining distance.
const AnimationCurve kReachOverDive{{0.0f, 0.0f}, {0.18f, 1.0f}, {0.5f, 1.0f}, {0.7f, 0.0f}};
const AnimationCurve kReachOverDistance{{0.0f, 1.0f}, {2.0f, 1.0f}, {5.0f, 0.0f}};

void addLevels(penalty::GoalKeeperLevel& levels) {
  for (int level = 0; level < penalty::GoalKeeperLevel::kLevelCount; ++level) {
    const bool human = level == penalty::GoalKeeperLevel::kHumanLevel;
    const float t = static_cast<float>(level) / 12.0f;
    const float speed = human ? kPlayerDive : engine::mathf::lerp(kSlowestDive, kQuickestDive, t);
    const float width = human ? kPlayerWidth : engine::mathf::lerp(kNarrowestDive, kWidestDive, t);
    levels._animatorControllers.push_back(
        art::ClipLibrary::penaltyKeeperController(speed, width, kIdleSeconds));
    levels._animatorControllerClones.push_back(
        art::ClipLibrary::penaltyKeeperTimingController(kReachShare * kDiveClipSeconds / speed));
  }
}

}  // namespace

void Keeper::build(ShootOutScene& scene) {
  engine::World& world = scene.world;
  engine::GameObject& figure = world.createObject("Goalkeeper");
  scene.keeperDress = art::makeFigure(figure, {kKeeperKit, std::nullopt, kShadowSize});
  figure.setTag(penalty::kTagPlayer);
  figure.transform().setPositionAndRotation(Vector3(0.0f, 0.0f, kStandingZ),
                                            engine::Quaternion::euler(0.0f, 180.0f, 0.0f));
  figure.addComponent<engine::Rigidbody>().setKinematic(true);
  BodyColliders{kBodyRadius, kLimbRadius, kGloveRadius, kHeadRadius}.addTo(figure);

  auto& animator = figure.addComponent<engine::Animator>(art::ClipLibrary::penaltyKeeperController());

  // The twin follows the keeper sideways; it has no body to draw, only the timing of its stances.
  engine::GameObject& twin = world.createObject("Goalkeeper timing");
  twin.transform().setParent(&figure.transform(), false);
  auto& clone = twin.addComponent<penalty::GoalKeeperClone>();
  for (const float side : {-1.0f, 1.0f}) {
    engine::GameObject& reach = world.createObject(side < 0.0f ? "Reach left" : "Reach right");
    reach.transform().setParent(&twin.transform(), false);
    reach.transform().setLocalPosition(Vector3(side * kDiveReach, 0.0f, 0.0f));
    (side < 0.0f ? clone._pointLeft : clone._pointRight) = &reach.transform();
  }
  twin.addComponent<engine::Animator>(art::ClipLibrary::penaltyKeeperTimingController(kReachShare));

  auto& keeper = figure.addComponent<penalty::GoalKeeper>();
  keeper.engineFreeHitWeight = kReachOverDive;
  keeper.distanceWeight = kReachOverDistance;
  keeper.backCam = scene.views;
  auto& fly = figure.addComponent<penalty::GoalKeeperHorizontalFly>();
  fly._curve = AnimationCurve::easeInOut(0.0f, 0.0f, 0.45f, 1.0f);
  figure.addComponent<penalty::GoalKeeperRootMotion>();
  auto& levels = figure.addComponent<penalty::GoalKeeperLevel>();
  levels._animator = &animator;
  addLevels(levels);
  scene.keeper = &keeper;
}

}  // namespace scenes::shootout
