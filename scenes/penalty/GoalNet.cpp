/*
 * Replaces the stadium's flat net with a mesh that can give, and surrounds it with fixed boxes
 * that stop the ball. The net object carries the mesh, a trigger volume and the Goal_Script that
 * gets the mesh filter, the slack and the drawn ball's radius. The solid boxes are its children,
 * set outside the drawn net so that it has room to bulge before the ball is held. The stadium must
 * already be in the world, or its flat net is not found and stays on.
 */
#include "scenes/penalty/GoalNet.h"

#include <cmath>

#include "art/football/Stadium.h"
#include "art/football/StadiumTextures.h"
#include "art/penalty/GoalNetMesh.h"
#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "penalty/Goal_Script.h"
#include "penalty/Tags.h"
#include "scenes/penalty/GoalEnd.h"
#include "scenes/penalty/ShotBall.h"

namespace scenes::shootout {

namespace {

using engine::Vector3;

// The net hangs from the centre lines of the posts and the bar, not from the edges of the mouth.
constexpr float kPostX = GoalEnd::kHalfWidth + GoalEnd::kPostRadius;
constexpr float kBarY = GoalEnd::kHeight + GoalEnd::kPostRadius;
// How far the drawn net gives before the solid net stops the ball: most at the back.
constexpr float kBackGive = 0.45f;
constexpr float kSideGive = 0.2f;
constexpr float kSolidThickness = 0.12f;
// The drawn ball is larger than its collider; the net wraps round the one the player sees.
constexpr float kDrawnBallRadius = ShotBall::kRadius * ShotBall::kDrawnScale;

// `centre` and `turn` are world values, set after parenting. Each piece carries the net tag, which
// sets it apart from posts and bar.
engine::GameObject& solid(engine::World& world, engine::GameObject& parent, const char* name, Vector3 centre,
                          Vector3 size, Vector3 turn = Vector3::zero()) {
  engine::GameObject& object = world.createObject(name);
  object.transform().setParent(&parent.transform(), false);
  object.transform().setPosition(centre);
  object.transform().setEulerAngles(turn);
  object.addComponent<engine::BoxCollider>(size);
  object.setTag(penalty::kTagNet);
  return object;
}

void buildSolidNet(engine::World& world, engine::GameObject& net) {
  // 2.2 + 0.45 = 2.65 is where the ball is stopped. The back box is centred half its thickness
  // further out, at 2.71, so that its inner face lies there.
  const float depth = GoalEnd::kDepth + kBackGive;
  const float side = kPostX + kSideGive;
  const float roofDrop = kBarY - GoalEnd::kNetBackHeight;
  const float roofLength = std::hypot(GoalEnd::kDepth, roofDrop);
  const float backHeight = GoalEnd::kNetBackHeight + kSideGive;
  solid(world, net, "Net back", {0.0f, backHeight / 2.0f, depth + kSolidThickness / 2.0f},
        {2.0f * side, backHeight, kSolidThickness});
  // Each side box is moved outwards by half its thickness, which leaves its inner face exactly at
  // `side`.
  for (const float x : {-side - kSolidThickness / 2.0f, side + kSolidThickness / 2.0f})
    solid(world, net, x < 0.0f ? "Net left" : "Net right", {x, kBarY / 2.0f, depth / 2.0f},
          {kSolidThickness, kBarY, depth});
  // The roof slopes from the bar down to the lower back of the frame. Its length is the hypotenuse
  // of depth and drop, plus the back give, and its tilt about x is the angle of the same triangle.
  // It is raised by the give and half its thickness.
  solid(world, net, "Net roof",
        {0.0f, (kBarY + GoalEnd::kNetBackHeight) / 2.0f + kSideGive + kSolidThickness / 2.0f,
         GoalEnd::kDepth / 2.0f},
        {2.0f * side, kSolidThickness, roofLength + kBackGive},
        {std::atan2(roofDrop, GoalEnd::kDepth) * engine::mathf::kRad2Deg, 0.0f, 0.0f});
}

}  // namespace

void GoalNet::build(ShootOutScene& scene) {
  engine::World& world = scene.world;
  // The stadium's own net is a flat picture; this one gives.
  if (engine::GameObject* stadium = world.find(art::Stadium::kRootName)) {
    // Each lookup may come back empty; then there is nothing to switch off and the building goes
    // on.
    if (engine::Transform* goal = stadium->transform().find(art::Stadium::kGoalNorthName)) {
      if (engine::Transform* flat = goal->find(art::Stadium::kNetName)) flat->gameObject().setActive(false);
    }
  }

  art::GoalNetMesh::Net mesh = art::GoalNetMesh::build(
      {kPostX, kBarY, GoalEnd::kDepth, GoalEnd::kNetBackHeight, art::StadiumTextures::kNetCell});
  engine::GameObject& net = world.createObject("Goal net");
  auto& filter = net.addComponent<engine::MeshFilter>();
  filter.setMesh(mesh.mesh);
  auto material = engine::Material::create(engine::Material::kTransparentDiffuse, engine::Color::white());
  material->setMainTexture(art::StadiumTextures::net());
  net.addComponent<engine::MeshRenderer>(material);

  // The volume inside the net, from the goal line to the solid back.
  const float inside = GoalEnd::kDepth + kBackGive;
  auto& volume = net.addComponent<engine::BoxCollider>(Vector3(2.0f * kPostX, kBarY, inside));
  volume.setCenter(Vector3(0.0f, kBarY / 2.0f, inside / 2.0f));
  // A trigger, so the ball can fly in; the stopping is done by the solid boxes.
  volume.setTrigger(true);
  auto& behaviour = net.addComponent<penalty::Goal_Script>();
  behaviour.red = &filter;
  // Moved out of the local result, whose mesh has already gone to the filter; mesh.slack is not to
  // be read after this.
  behaviour.slack = std::move(mesh.slack);
  behaviour.ballRadius = kDrawnBallRadius;
  buildSolidNet(world, net);
  scene.netMaterial = material;
}

}  // namespace scenes::shootout
