#include "scenes/football/PitchBuilder.h"

#include <string>

#include "art/football/PitchDimensions.h"
#include "art/football/PitchTexture.h"
#include "art/football/Stadium.h"
#include "engine/physics/BoxCollider.h"
#include "football/match/Tags.h"

namespace scenes::match {

namespace {

using D = art::PitchDimensions;
using engine::Vector3;

// The grass: how much of the speed a bouncing ball keeps, how it grips and how it slows a rolling ball.
constexpr float kGroundDepth = 1.0f;
constexpr float kGroundSize = 240.0f;
constexpr float kGroundBounciness = 0.45f;
constexpr float kGroundFriction = 0.7f;
constexpr float kGroundRollingFriction = 0.012f;
// The goal frames are hard and lively; the net soaks a ball up.
constexpr float kFrameBounciness = 0.6f;
constexpr float kNetThickness = 0.2f;
constexpr float kNetBounciness = 0.05f;
constexpr float kNetFriction = 1.0f;
// The boards stand a little taller as colliders than they look, so a skimming ball comes back.
constexpr float kBoardColliderHeight = 1.1f;
constexpr float kBoardBounciness = 0.5f;
// Walls behind the boards, up to above any lofted ball, so the ball never leaves the bowl.
constexpr float kBowlWallHeight = 14.0f;
constexpr float kBowlWallThickness = 1.0f;
constexpr float kBowlWallSetBack = 1.5f;

engine::BoxCollider& box(engine::GameObject& object, Vector3 centre, Vector3 size, float bounciness,
                         float friction = engine::Collider::kDefaultFriction) {
  auto& collider = object.addComponent<engine::BoxCollider>(size);
  collider.setCenter(centre);
  collider.setBounciness(bounciness);
  collider.setFriction(friction);
  return collider;
}

engine::GameObject& child(engine::World& world, engine::Transform& parent, const std::string& name) {
  engine::GameObject& object = world.createObject(name);
  object.transform().setParent(&parent, false);
  return object;
}

// The solid parts of one goal, in the goal's own frame: the goal line's middle at the origin, the pitch
// towards +z, the net behind.
void goalColliders(engine::World& world, engine::Transform& goal) {
  const float r = D::kPostRadius;
  const float postX = D::kGoalWidth / 2.0f + r;
  const float barY = D::kGoalHeight + r;

  engine::GameObject& frame = child(world, goal, "Frame collider");
  frame.setTag(std::string(football::kTagScenary));
  for (const float side : {-1.0f, 1.0f}) {
    box(frame, {side * postX, (barY + r) / 2.0f, 0.0f}, {2.0f * r, barY + r, 2.0f * r}, kFrameBounciness);
  }
  box(frame, {0.0f, barY, 0.0f}, {2.0f * (postX + r), 2.0f * r, 2.0f * r}, kFrameBounciness);

  engine::GameObject& net = child(world, goal, "Net collider");
  net.setTag(std::string(football::kTagScenary));
  const float back = -D::kGoalDepth - kNetThickness / 2.0f;
  const float width = 2.0f * postX + kNetThickness;
  // The net's back is drawn sagging below the bar; its collider closes the whole back so no ball slips out
  // between the two.
  box(net, {0.0f, (barY + r) / 2.0f, back}, {width, barY + r, kNetThickness}, kNetBounciness, kNetFriction);
  for (const float side : {-1.0f, 1.0f}) {
    box(net, {side * (postX + kNetThickness / 2.0f), barY / 2.0f, -D::kGoalDepth / 2.0f},
        {kNetThickness, barY, D::kGoalDepth}, kNetBounciness, kNetFriction);
  }
  box(net, {0.0f, barY + r + kNetThickness / 2.0f, -D::kGoalDepth / 2.0f - r},
      {width, kNetThickness, D::kGoalDepth}, kNetBounciness, kNetFriction);
}

void boards(engine::World& world, engine::Transform& root) {
  const float x = art::PitchTexture::grassHalfWidth();
  const float z = art::PitchTexture::grassHalfLength();
  engine::GameObject& wall = child(world, root, "Board colliders");
  wall.setTag(std::string(football::kTagScenary));
  const float y = kBoardColliderHeight / 2.0f;
  const float t = D::kBoardThickness;
  for (const float side : {-1.0f, 1.0f}) {
    box(wall, {side * (x + t / 2.0f), y, 0.0f}, {t, kBoardColliderHeight, 2.0f * z}, kBoardBounciness);
    box(wall, {0.0f, y, side * (z + t / 2.0f)}, {2.0f * x, kBoardColliderHeight, t}, kBoardBounciness);
  }
  engine::GameObject& bowl = child(world, root, "Bowl walls");
  bowl.setTag(std::string(football::kTagScenary));
  const float bx = x + kBowlWallSetBack + kBowlWallThickness / 2.0f;
  const float bz = z + kBowlWallSetBack + kBowlWallThickness / 2.0f;
  const float h = kBowlWallHeight;
  for (const float side : {-1.0f, 1.0f}) {
    box(bowl, {side * bx, h / 2.0f, 0.0f}, {kBowlWallThickness, h, 2.0f * bz}, kBoardBounciness);
    box(bowl, {0.0f, h / 2.0f, side * bz}, {2.0f * bx, h, kBowlWallThickness}, kBoardBounciness);
  }
}

}  // namespace

void buildPitch(MatchScene& scene) {
  engine::World& world = scene.world;
  const football::TeamKit away = football::TeamKit::visitingAgainst(scene.localKit, scene.visitKit);
  engine::GameObject& stadium = art::Stadium::build(world, scene.localKit.shirt, away.shirt);
  engine::Transform& root = stadium.transform();

  engine::GameObject& ground = child(world, root, "Ground collider");
  auto& grass = box(ground, {0.0f, -kGroundDepth / 2.0f, 0.0f}, {kGroundSize, kGroundDepth, kGroundSize},
                    kGroundBounciness, kGroundFriction);
  grass.setRollingFriction(kGroundRollingFriction);

  for (const char* name : {art::Stadium::kGoalNorthName, art::Stadium::kGoalSouthName}) {
    if (engine::Transform* goal = root.find(name)) goalColliders(world, *goal);
  }
  boards(world, root);

  engine::GameObject& centre = world.createObject("Centre spot");
  scene.centre = &centre.transform();
  scene.northGoal = root.find(art::Stadium::kGoalNorthName);
  scene.southGoal = root.find(art::Stadium::kGoalSouthName);
}

}  // namespace scenes::match
