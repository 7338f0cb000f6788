/*
 * Puts the shot recorders on the ball and the keeper that the scene struct carries, so it has to
 * run after the builders that fill those two fields. Whichever of them is missing goes without its
 * recorder, and nothing is reported.
 */
#include "scenes/penalty/Replays.h"

#include "art/figures/HumanoidSkeleton.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "penalty/GoalKeeper.h"
#include "penalty/GoalKeeperRecord.h"
#include "penalty/ShootAI.h"
#include "penalty/ShootRecord.h"

namespace scenes::shootout {

namespace {

using Sk = art::HumanoidSkeleton;

penalty::GoalKeeperRecord::ArmSystem arm(engine::GameObject& keeper, std::string_view upper,
                                         std::string_view forearm, std::string_view hand) {
  engine::Transform& body = keeper.transform();
  return {body.findDeep(upper), body.findDeep(forearm), body.findDeep(hand)};
}

}  // namespace

void Replays::build(ShootOutScene& scene) {
  if (penalty::ShootAI* ball = scene.ball.get()) ball->gameObject().addComponent<penalty::ShootRecord>();
  penalty::GoalKeeper* keeper = scene.keeper.get();
  // The ball has been given its recorder by now, so a scene without a keeper loses only the
  // keeper's half.
  if (!keeper) return;
  engine::GameObject& figure = keeper->gameObject();
  auto& recorder = figure.addComponent<penalty::GoalKeeperRecord>();
  recorder._animatorGK = figure.getComponent<engine::Animator>();
  recorder._transGK = &figure.transform();
  recorder.armLeft = arm(figure, Sk::kLeftUpperArm, Sk::kLeftForearm, Sk::kLeftHand);
  recorder.armRight = arm(figure, Sk::kRightUpperArm, Sk::kRightForearm, Sk::kRightHand);
}

}  // namespace scenes::shootout
