/*
 * Builds the ball as two objects. The physics ball, under the shot frame, has the collider, the
 * body and the shooter but nothing drawn; the visible ball follows it and carries the mesh and the
 * trail. Around them come the shadow, the aim marker with its goal plane, and the keyboard's kick.
 * The parts refer to each other by address, so each is created before the component that needs it,
 * and the results go into the scene struct at the end for the builders that follow.
 */
#include "scenes/penalty/ShotBall.h"

#include <memory>

#include "art/figures/GroundShadow.h"
#include "art/penalty/GoalIcons.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "penalty/BallTarget.h"
#include "penalty/My_ballkick.h"
#include "penalty/ShootAI.h"
#include "penalty/Tags.h"
#include "scenes/penalty/ShotKeys.h"
#include "shell/MatchBall.h"

namespace scenes::shootout {

namespace {

using engine::Color;
using engine::Vector3;

// A real ball's weight; the shot's speeds are set directly, so nothing needs a heavier one.
constexpr float kMass = 0.45f;
constexpr float kDrag = 0.05f;
constexpr float kAngularDrag = 0.4f;
constexpr float kBounciness = 0.5f;
constexpr float kFriction = 0.5f;
constexpr float kRollingFriction = 0.02f;
constexpr float kShadowSize = 0.42f;
constexpr float kTrailWidth = 0.16f;
constexpr Color kTrailColour{1.0f, 1.0f, 1.0f, 0.55f};
// The shoot-out's chosen bend limit: see Shoot::_ballControlLimit.
constexpr float kBallControlLimit = 9.0f;
constexpr float kMarkerSize = 0.6f;
constexpr float kKeyAimSize = 1.1f;

// The keyboard's kick and the mark it aims with, hidden until the keys are used.
void shotKeys(engine::World& world) {
  engine::GameObject& mark = world.createObject("Key aim");
  mark.transform().setLocalScale(Vector3(kKeyAimSize, kKeyAimSize, 1.0f));
  auto material = engine::Material::create(engine::Material::kSpritesDefault);
  material->setMainTexture(art::GoalIcons::aimMark());
  mark.addComponent<engine::MeshFilter>(engine::Mesh::quad());
  mark.addComponent<engine::MeshRenderer>(material);
  mark.setActive(false);
  // On an object of its own, apart from the mark: ShotKeys turns the mark on and off and has to
  // keep running while it is hidden.
  world.createObject("Shot keys").addComponent<ShotKeys>().mark = &mark;
}

}  // namespace

void ShotBall::build(ShootOutScene& scene) {
  engine::World& world = scene.world;
  engine::GameObject& frame = world.createObject("Shot frame");

  engine::GameObject& shadow = world.createObject("Ball shadow");
  engine::GameObject& blob = world.createObject("Blob");
  // The tilt and the size sit on this child, so the shooter can move the parent without disturbing
  // them. The quarter turn about x lays the upright sprite flat on the ground.
  blob.transform().setParent(&shadow.transform(), false);
  blob.transform().setLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
  blob.transform().setLocalScale(Vector3(kShadowSize, kShadowSize, 1.0f));
  blob.addComponent<engine::SpriteRenderer>(art::shadowSprite()).setSortingOrder(-90);

  engine::GameObject& ball = world.createObject("Ball");
  // Set before any component is added, so the ball can be told by its tag from the start.
  ball.setTag(penalty::kTagBall);
  ball.transform().setParent(&frame.transform(), false);
  auto& sphere = ball.addComponent<engine::SphereCollider>(kRadius);
  sphere.setBounciness(kBounciness);
  sphere.setFriction(kFriction);
  sphere.setRollingFriction(kRollingFriction);
  auto& body = ball.addComponent<engine::Rigidbody>();
  body.setMass(kMass);
  body.setDrag(kDrag);
  body.setAngularDrag(kAngularDrag);

  // The ball the player sees stays on its spot until the kicker's foot meets it, then chases the physics
  // ball; its trail goes with it.
  engine::GameObject& visible = world.createObject("Visible ball");
  auto& follower = visible.addComponent<penalty::My_ballkick>();
  follower.football = &ball.transform();
  engine::GameObject& drawn = world.createObject("Ball drawing");
  drawn.transform().setParent(&visible.transform(), false);
  // The diameter as drawn, 2 x 0.11 x 1.4 = 0.308, against 0.22 for the collider. Only the drawing
  // is enlarged, so contacts still follow the real size.
  drawn.transform().setLocalScale(Vector3::one() * (2.0f * kRadius * kDrawnScale));
  drawn.addComponent<engine::MeshFilter>(engine::Mesh::sphere(24, 16));
  drawn.addComponent<engine::MeshRenderer>(shell::MatchBall::material());

  engine::GameObject& trail = world.createObject("Ball trail");
  trail.transform().setParent(&visible.transform(), false);
  auto& streak =
      trail.addComponent<engine::TrailRenderer>(engine::Material::create(engine::Material::kSpritesDefault));
  streak.setStartWidth(kTrailWidth);
  // The streak narrows to nothing while its alpha falls from 0.55 to 0; the end colour stays white
  // so that the fade does not darken it.
  streak.setEndWidth(0.0f);
  streak.setStartColor(kTrailColour);
  streak.setEndColor(Color{1.0f, 1.0f, 1.0f, 0.0f});

  engine::GameObject& marker = world.createObject("Aim marker");
  marker.transform().setLocalScale(Vector3(kMarkerSize, kMarkerSize, kMarkerSize));
  engine::GameObject& goalPlane = world.createObject("Goal plane");
  // Turned a quarter about x, so that its up axis lies along z, the way to the goal, and the plane
  // stands upright. It stays at the origin, on the goal line.
  goalPlane.transform().setEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
  engine::GameObject& previous = world.createObject("Ball before");
  auto& target = marker.addComponent<penalty::BallTarget>();
  target._ball = &ball.transform();
  target._ballTarget = &marker.transform();
  target._endPoint = &goalPlane.transform();
  target._ballTargetPrevious = &previous.transform();

  auto& shooter = ball.addComponent<penalty::ShootAI>();
  shooter._ball = &body;
  shooter._ballTarget = &marker.transform();
  shooter._ballShadow = &shadow.transform();
  shooter._effect = &streak;
  // ShotKeys::bend also reads this limit: the keys steer while the ball's z is below -9, so a shot
  // from z -20 can be bent over its first 11 units and then flies on unsteered.
  shooter._ballControlLimit = kBallControlLimit;
  // Copied from the scene now, so the front camera has to exist before the ball is built.
  shooter._mainCam = scene.frontCamera;

  shotKeys(world);

  scene.ball = &shooter;
  // The camera director is given this one to watch, not the physics ball, so the view stays with
  // what the player sees.
  scene.visibleBall = &visible.transform();
  scene.ballTrail = &trail;
  scene.marker = &target;
}

}  // namespace scenes::shootout
