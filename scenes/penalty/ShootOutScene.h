#pragma once

#include <memory>
#include <optional>

#include "art/figures/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {
class Camera;
class Material;
class Transform;
}  // namespace engine

namespace penalty {
class BallTarget;
class GoalDetermine;
class GoalKeeper;
class ShootAI;
class SimpleMatchLogic;
class Wall;
}  // namespace penalty

namespace scenes::shootout {

class KickerStage;

// What the builders of the shoot-out scene hand each other while they wire it up.
struct ShootOutScene {
  explicit ShootOutScene(engine::World& w) : world(w) {}

  engine::World& world;
  engine::Ref<engine::Camera> frontCamera;
  engine::Ref<engine::Camera> backCamera;
  engine::Ref<penalty::ShootAI> ball;
  engine::Ref<engine::GameObject> ballTrail;
  // The ball the player sees, which trails the physics ball after the kick.
  engine::Ref<engine::Transform> visibleBall;
  engine::Ref<penalty::BallTarget> marker;
  engine::Ref<penalty::GoalDetermine> goal;
  engine::Ref<penalty::GoalKeeper> keeper;
  // The keeper's materials, drawn see-through while the player keeps goal from behind him.
  std::optional<art::HumanoidRig::Materials> keeperDress;
  engine::Ref<penalty::SimpleMatchLogic> logic;
  engine::Ref<engine::GameObject> playerKicker;
  engine::Ref<engine::GameObject> computerKicker;
  engine::Ref<penalty::Wall> wall;
  // The drawn net's material, shared by the whole net.
  std::shared_ptr<engine::Material> netMaterial;
  engine::Ref<KickerStage> kickerStage;
  // Always active while the scene plays: the keeper dives sideways only while it is.
  engine::Ref<engine::GameObject> views;
};

}  // namespace scenes::shootout
