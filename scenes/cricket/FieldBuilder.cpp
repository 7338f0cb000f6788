#include "scenes/cricket/FieldBuilder.h"

#include <cmath>
#include <string>

#include "art/figures/GroundShadow.h"
#include "cricket/match/Ball1.h"
#include "cricket/match/CricketCamera.h"
#include "cricket/match/Deliveries.h"
#include "cricket/match/GameManager1.h"
#include "cricket/match/HitData.h"
#include "cricket/match/OnHitByBallAnimate.h"
#include "cricket/match/PersonMessageHandler.h"
#include "cricket/match/PitchData.h"
#include "cricket/match/TeamData.h"
#include "cricket/tournament/TournamentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "lib/sprites/AnimatedSprite.h"
#include "lib/sprites/AnimatedSpriteMessage.h"
#include "lib/sprites/SpriteSheet.h"
#include "scenes/cricket/CricketCast.h"

namespace scenes::cricketmatch {

namespace {

using engine::GameObject;
using engine::Vector3;
namespace ground = cricket::ground;

// The view: from behind the bowler, raised, looking down the pitch at the batter. Orthographic, so the
// far end is as large as the near one; the off side, where a right swing sends the ball, is on the right.
constexpr float kCameraPitch = 20.0f;
constexpr float kCameraYaw = -90.0f;
constexpr Vector3 kLooksAt{9.0f, 0.0f, 0.3f};
constexpr float kCameraDistance = 80.0f;
constexpr float kViewHalfHeight = 7.5f;
const engine::Color kSky = engine::Color::fromBytes(70, 130, 60);

// Where everyone stands, in the ground's frame (Deliveries.h): the batter just leg side of his stumps,
// the keeper a few paces back and off side so the batter does not hide him.
constexpr Vector3 kBatter{0.1f, 0.0f, -0.45f};
constexpr Vector3 kBowler{19.4f, 0.0f, 0.15f};
constexpr Vector3 kNonStriker{19.9f, 0.0f, -2.1f};
constexpr Vector3 kKeeper{-2.4f, 0.0f, 0.9f};
constexpr Vector3 kFarStumps{20.8f, 0.0f, 0.0f};
constexpr Vector3 kFielders[] = {
    {-2.8f, 0, 3.2f}, {3.0f, 0, 11.0f},  {10.0f, 0, 10.0f},  {23.0f, 0, 6.5f},  {23.5f, 0, -6.0f},
    {8.0f, 0, -9.5f}, {1.5f, 0, -11.5f}, {-9.0f, 0, -14.0f}, {30.0f, 0, 15.0f}, {32.0f, 0, -14.0f},
};
constexpr float kFigureShadow = 0.9f;
// The pitch strip's left edge stands this far behind the batter's crease.
constexpr float kPitchCentreX = 10.1f;
constexpr float kFlat = -0.02f;

// The edges of play, just beyond the rope: a ring of tall walls that hide the ball.
constexpr int kEdgeWalls = 28;
constexpr float kEdgeRadius = 66.0f;
constexpr float kEdgeHeight = 80.0f;
constexpr float kEdgeThickness = 4.0f;
constexpr float kBallRadius = 0.08f;
constexpr float kBallBounce = 0.45f;
constexpr float kGrassFriction = 0.6f;
// Fielders and keeper take the ball: they too end its flight.
constexpr float kCatchRadius = 0.8f;

engine::Quaternion facingTheCamera() {
  return engine::Quaternion::euler(kCameraPitch, kCameraYaw, 0.0f);
}

void buildCamera(CricketScene& scene) {
  GameObject& object = scene.world.createObject("Main Camera");
  object.setTag("MainCamera");
  const engine::Quaternion view = facingTheCamera();
  object.transform().setRotation(view);
  object.transform().setPosition(kLooksAt - object.transform().forward() * kCameraDistance);
  auto& camera = object.addComponent<engine::Camera>();
  camera.setOrthographic(true);
  camera.setOrthographicSize(kViewHalfHeight);
  camera.setNearClipPlane(1.0f);
  camera.setFarClipPlane(2.0f * kCameraDistance + 100.0f);
  camera.setClearFlags(engine::Camera::ClearFlags::SolidColor);
  camera.setBackgroundColor(kSky);
  scene.camera = &camera;
}

GameObject& flat(CricketScene& scene, const char* name, std::shared_ptr<engine::Sprite> sprite, Vector3 at,
                 int order) {
  GameObject& object = scene.world.createObject(name);
  object.transform().setPosition(at);
  object.transform().setEulerAngles({90.0f, 0.0f, 0.0f});
  object.addComponent<engine::SpriteRenderer>(std::move(sprite)).setSortingOrder(order);
  return object;
}

void buildGround(CricketScene& scene) {
  flat(scene, "Grass", CricketCast::grass(), {20.0f, kFlat * 3, 0.0f}, -30);
  flat(scene, "Rope", CricketCast::rope(), {0.0f, kFlat * 2, 0.0f}, -29);
  flat(scene, "Pitch", CricketCast::pitchStrip(), {kPitchCentreX, kFlat, 0.0f}, -28);
  GameObject& turf = scene.world.createObject("Turf");
  turf.setTag("Ground");
  turf.transform().setPosition({0.0f, -1.0f, 0.0f});
  auto& body = turf.addComponent<engine::BoxCollider>(Vector3{400.0f, 2.0f, 400.0f});
  body.setFriction(kGrassFriction);
  for (int i = 0; i < kEdgeWalls; ++i) {
    const float angle = 360.0f * float(i) / float(kEdgeWalls);
    GameObject& wall = scene.world.createObject("Edge");
    wall.setTag(cricket::Ball1::kHideTag);
    wall.transform().setEulerAngles({0.0f, angle, 0.0f});
    wall.transform().setPosition(wall.transform().forward() * kEdgeRadius +
                                 Vector3{0, kEdgeHeight * 0.5f, 0});
    const float width = 2.0f * kEdgeRadius * std::tan(3.14159265f / float(kEdgeWalls)) + 1.0f;
    wall.addComponent<engine::BoxCollider>(Vector3{width, kEdgeHeight, kEdgeThickness});
  }
}

// A figure: its root on the grass with a shadow, its picture upright towards the camera.
lib::AnimatedSprite& figure(CricketScene& scene, const std::string& name, lib::SpriteSheet& sheet, Vector3 at,
                            const std::shared_ptr<engine::Material>& material) {
  GameObject& root = scene.world.createObject(name);
  root.transform().setPosition(at);
  art::addGroundShadow(root, kFigureShadow);
  GameObject& picture = scene.world.createObject(name + " picture");
  picture.transform().setParent(&root.transform(), false);
  picture.transform().setRotation(facingTheCamera());
  auto& renderer = picture.addComponent<engine::SpriteRenderer>();
  renderer.setSharedMaterial(material);
  auto& sprite = picture.addComponent<lib::AnimatedSprite>();
  sprite.sheet = &sheet;
  sprite.startAnimation = "Idle";
  return sprite;
}

// Fielders take the ball that reaches them, and dive for it.
void catches(lib::AnimatedSprite& sprite) {
  GameObject& picture = sprite.gameObject();
  picture.setTag(cricket::Ball1::kHideTag);
  picture.addComponent<engine::SphereCollider>(kCatchRadius).setCenter({0.0f, 0.9f, 0.0f});
  picture.addComponent<cricket::OnHitByBallAnimate>().animation = "Dive";
}

lib::AnimatedSpriteMessage message(int frame, const char* operation) {
  return lib::AnimatedSpriteMessage{frame, operation};
}

void sendOnFrame(lib::SpriteSheet& sheet, const std::string& animation, int frameInAnimation,
                 const char* operation) {
  for (lib::SpriteAnimation& playing : sheet.animations) {
    if (playing.name == animation)
      playing.messages.push_back(message(playing.frameFirst + frameInAnimation, operation));
  }
}

GameObject& stumps(CricketScene& scene, const char* name, Vector3 at) {
  GameObject& object = scene.world.createObject(name);
  object.transform().setPosition(at);
  object.transform().setRotation(facingTheCamera());
  object.addComponent<engine::SpriteRenderer>(CricketCast::stumps(false));
  return object;
}

}  // namespace

void buildField(CricketScene& scene) {
  engine::World& world = scene.world;
  buildCamera(scene);
  buildGround(scene);

  world.createObject("TeamData").addComponent<cricket::TeamData>();
  scene.tournament = &world.createObject("TournamentManager").addComponent<cricket::TournamentManager>();
  auto& pitches = world.createObject("PitchData").addComponent<cricket::PitchData>();
  pitches.pitches = cricket::StandardPitches();
  GameObject& batPoint = world.createObject("HitData");
  batPoint.transform().setPosition(ground::kBatPoint);
  auto& hits = batPoint.addComponent<cricket::HitData>();
  hits.hits = cricket::StandardHits();

  const auto batters = CricketCast::teamMaterial();
  const auto fielders = CricketCast::teamMaterial();
  lib::SpriteSheet& batterSheet = CricketCast::batter(world);
  sendOnFrame(batterSheet, "SwingLeft", CricketCast::contactFrame(), "HitNow");
  sendOnFrame(batterSheet, "SwingRight", CricketCast::contactFrame(), "HitNow");
  lib::SpriteSheet& bowlerSheet = CricketCast::bowler(world);
  sendOnFrame(bowlerSheet, "Pitch", CricketCast::releaseFrame(), "PitchNow");
  lib::SpriteSheet& fielderSheet = CricketCast::fielder(world);
  lib::SpriteSheet& keeperSheet = CricketCast::keeper(world);
  scene.batterSheet = &batterSheet;

  GameObject& wicket = stumps(scene, "Stumps", {ground::kStumpsX, 0.0f, 0.0f});
  stumps(scene, "Bowler's stumps", kFarStumps);
  lib::AnimatedSprite& batter = figure(scene, "Batter", batterSheet, kBatter, batters);
  batter.gameObject().addComponent<cricket::PersonMessageHandler>();
  lib::AnimatedSprite& partner = figure(scene, "Non-striker", batterSheet, kNonStriker, batters);
  scene.striker = &batter.transform().parent()->gameObject();
  scene.nonStriker = &partner.transform().parent()->gameObject();
  lib::AnimatedSprite& bowler = figure(scene, "Bowler", bowlerSheet, kBowler, fielders);
  bowler.gameObject().addComponent<cricket::PersonMessageHandler>();
  catches(figure(scene, "Keeper", keeperSheet, kKeeper, fielders));
  for (const Vector3& spot : kFielders) catches(figure(scene, "Fielder", fielderSheet, spot, fielders));

  GameObject& ballObject = world.createObject("Ball");
  ballObject.transform().setPosition(ground::kRelease);
  ballObject.transform().setRotation(facingTheCamera());
  ballObject.addComponent<engine::SpriteRenderer>(CricketCast::ball()).setSortingOrder(5);
  auto& collider = ballObject.addComponent<engine::SphereCollider>(kBallRadius);
  collider.setBounciness(kBallBounce);
  collider.setFriction(kGrassFriction);
  // The picture keeps facing the camera however the ball spins off the bat.
  ballObject.addComponent<engine::Rigidbody>().setConstraints(engine::RigidbodyConstraints::FreezeRotation);
  auto& ball = ballObject.addComponent<cricket::Ball1>();
  ballObject.setActive(false);
  scene.camera->gameObject().addComponent<cricket::CricketCamera>().ball = &ball;

  GameObject& directorObject = world.createObject("GameManager");
  auto& director = directorObject.addComponent<cricket::GameManager1>();
  director.batterMaterial = batters;
  director.fielderMaterial = fielders;
  director.pitchData = &pitches;
  director.hitdata = &hits;
  director.ball = &ball;
  director.batter = &batter;
  director.pitcher = &bowler;
  director.uiInfo.wicketImage = wicket.getComponent<engine::SpriteRenderer>();
  director.uiInfo.wicketNormal = CricketCast::stumps(false);
  director.uiInfo.wicketHit = CricketCast::stumps(true);
  scene.director = &director;
}

}  // namespace scenes::cricketmatch
