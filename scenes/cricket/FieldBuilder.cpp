#include "scenes/cricket/FieldBuilder.h"

#include <cmath>
#include <string>

#include "art/figures/GroundShadow.h"
#include "cricket/match/Ball1.h"
#include "cricket/match/BallShadow.h"
#include "cricket/match/CricketCamera.h"
#include "cricket/match/Deliveries.h"
#include "cricket/match/GameManager1.h"
#include "cricket/match/HitData.h"
#include "cricket/match/MatchSounds.h"
#include "cricket/match/OnHitByBallAnimate.h"
#include "cricket/match/PersonMessageHandler.h"
#include "cricket/match/PitchData.h"
#include "cricket/match/TeamData.h"
#include "cricket/tournament/TournamentManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "lib/sprites/AnimatedSprite.h"
#include "lib/sprites/SpriteSheet.h"
#include "scenes/cricket/CricketCast.h"

namespace scenes::cricketmatch {

namespace {

using engine::GameObject;
using engine::Vector3;
namespace ground = cricket::ground;

// The view: side-on from the leg side, a little raised, the batter on the left facing the bowler on the
// right. Orthographic, so the far end is as large as the near one; the off side lies up the screen.
constexpr float kCameraPitch = 14.0f;
constexpr float kCameraYaw = 0.0f;
constexpr Vector3 kLooksAt{10.0f, 0.0f, 3.5f};
constexpr float kCameraDistance = 80.0f;
constexpr float kViewHalfHeight = 8.0f;
// The camera follows a stroke once the ball is this far from where the resting view looks.
constexpr float kFollowBeyond = 15.0f;
const engine::Color kSky = engine::Color::fromBytes(70, 130, 60);

// Where everyone stands, in the ground's frame (Deliveries.h). The batter and the bowler stand so that the
// bat meets the ball at the bat's point and the ball leaves the hand at the release point; the
// non-striker backs up on the near side, the umpire behind the bowler's stumps.
constexpr Vector3 kNonStriker{20.6f, 0.0f, -1.6f};
constexpr Vector3 kUmpire{23.2f, 0.0f, 0.6f};
constexpr Vector3 kKeeper{-2.6f, 0.0f, 0.2f};
constexpr Vector3 kFarStumps{20.8f, 0.0f, 0.0f};
constexpr Vector3 kFielders[] = {
    {-3.4f, 0, 2.2f}, {4.0f, 0, 14.0f},  {12.0f, 0, 18.0f}, {22.0f, 0, 9.0f},  {21.5f, 0, -7.5f},
    {9.0f, 0, -9.0f}, {1.0f, 0, -10.5f}, {-6.0f, 0, 9.5f},  {16.0f, 0, 28.0f}, {3.0f, 0, 24.0f},
};
constexpr float kFigureShadow = 0.9f;
// The pitch strip's left edge stands this far behind the batter's crease.
constexpr float kPitchCentreX = 10.1f;
constexpr float kFlat = -0.02f;
// The ground's pictures draw first, under the figures' shadows.
constexpr int kGroundOrder = -300;

// The edges of play, just beyond the rope: a ring of tall walls that hide the ball.
constexpr int kEdgeWalls = 28;
constexpr float kEdgeRadius = 66.0f;
constexpr float kEdgeHeight = 80.0f;
constexpr float kEdgeThickness = 4.0f;
constexpr float kBallRadius = 0.08f;
// The ball's shadow: over the ground's pictures, under the figures.
constexpr float kBallShadowSize = 0.6f;
constexpr int kBallShadowOrder = -90;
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
  flat(scene, "Grass", CricketCast::grass(), {20.0f, kFlat * 3, 0.0f}, kGroundOrder);
  flat(scene, "Rope", CricketCast::rope(), {0.0f, kFlat * 2, 0.0f}, kGroundOrder + 1);
  flat(scene, "Pitch", CricketCast::pitchStrip(), {kPitchCentreX, kFlat, 0.0f}, kGroundOrder + 2);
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
  auto& reaction = picture.addComponent<cricket::OnHitByBallAnimate>();
  reaction.animation = CricketCast::catchAnimation();
  reaction.sound = engine::Resources::global().get<engine::AudioClip>(cricket::MatchSounds::kGloves);
  picture.addComponent<engine::AudioSource>().setPlayOnAwake(false);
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

  const auto batters = CricketCast::battingMaterial();
  const auto fielders = CricketCast::fieldingMaterial();
  lib::SpriteSheet& batterSheet = CricketCast::batter(world);
  lib::SpriteSheet& bowlerSheet = CricketCast::bowler(world);
  lib::SpriteSheet& fielderSheet = CricketCast::fielder(world);
  scene.batterSheet = &batterSheet;

  GameObject& wicket = stumps(scene, "Stumps", {ground::kStumpsX, 0.0f, 0.0f});
  stumps(scene, "Bowler's stumps", kFarStumps);
  const engine::Vector2 contact = CricketCast::batContact();
  lib::AnimatedSprite& batter = figure(scene, "Batter", batterSheet,
                                       {ground::kBatPoint.x - contact.x, 0.0f, ground::kBatPoint.z}, batters);
  batter.gameObject().addComponent<cricket::PersonMessageHandler>();
  lib::AnimatedSprite& partner = figure(scene, "Non-striker", batterSheet, kNonStriker, batters);
  scene.striker = &batter.transform().parent()->gameObject();
  scene.nonStriker = &partner.transform().parent()->gameObject();
  const engine::Vector2 hand = CricketCast::release();
  lib::AnimatedSprite& bowler =
      figure(scene, "Bowler", bowlerSheet, {ground::kRelease.x - hand.x, 0.0f, ground::kRelease.z}, fielders);
  bowler.gameObject().addComponent<cricket::PersonMessageHandler>();
  lib::AnimatedSprite& umpire = figure(scene, "Umpire", CricketCast::umpire(world), kUmpire, fielders);
  catches(figure(scene, "Keeper", CricketCast::keeper(world), kKeeper, fielders));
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
  GameObject& shadow = flat(scene, "Ball shadow", art::shadowSprite(), ground::kRelease, kBallShadowOrder);
  shadow.transform().setLocalScale({kBallShadowSize, kBallShadowSize, 1.0f});
  shadow.addComponent<cricket::BallShadow>().ball = &ball;
  auto& follow = scene.camera->gameObject().addComponent<cricket::CricketCamera>();
  follow.ball = &ball;
  follow.freeRadius = kFollowBeyond;

  GameObject& directorObject = world.createObject("GameManager");
  auto& director = directorObject.addComponent<cricket::GameManager1>();
  director.batterMaterial = batters;
  director.fielderMaterial = fielders;
  director.pitchData = &pitches;
  director.hitdata = &hits;
  director.ball = &ball;
  director.sounds = &directorObject.addComponent<cricket::MatchSounds>();
  director.batter = &batter;
  director.pitcher = &bowler;
  director.umpire = &umpire;
  director.uiInfo.wicketImage = wicket.getComponent<engine::SpriteRenderer>();
  director.uiInfo.wicketNormal = CricketCast::stumps(false);
  director.uiInfo.wicketHit = CricketCast::stumps(true);
  scene.director = &director;
}

}  // namespace scenes::cricketmatch
