#include "scenes/cricket/FieldBuilder.h"

#include <cmath>
#include <string>

#include "art/cricket/CricketBackdrop.h"
#include "art/figures/GroundShadow.h"
#include "cricket/match/Ball1.h"
#include "cricket/match/BallShadow.h"
#include "cricket/match/BowlerRunIn.h"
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
// right, the far boundary's boards and stands along the top. Orthographic, so the far end is as large as
// the near one; the off side lies up the screen. The camera stands far back and high so that, drawn back
// to follow a stroke, its view still ends on the grass.
constexpr float kCameraPitch = 6.0f;
constexpr float kCameraYaw = 0.0f;
constexpr Vector3 kLooksAt{9.2f, 0.0f, 38.0f};
constexpr float kCameraDistance = 200.0f;
constexpr float kViewHalfHeight = 8.0f;
// From the keeper behind the batter to the umpire behind the bowler, in any window.
constexpr float kViewWidth = 28.8f;
const engine::Color kSky = engine::Color::fromBytes(150, 196, 240);

// The figures are drawn larger than life so that the batter and the bowler read on a small screen; the
// deliveries are authored for them (the release above the bowler's head, the bat's point at the drive).
constexpr float kFigureScale = 2.0f;
constexpr float kStumpsScale = 1.3f;
// The bowler's run-up before his delivery's own last strides.
constexpr float kRunUpSeconds = 0.35f;
// Two overs, not four: a well-timed swing scores so freely that in twenty-four balls a player whose
// swings stray by a tenth of a second still passes even the final's target nearly every time; in twelve
// balls the knock-out targets need good timing and the final's needs it on most balls.
constexpr int kOversPerInnings = 2;

// Where everyone stands, in the ground's frame (Deliveries.h). The batter and the bowler stand so that the
// bat meets the ball at the bat's point and the ball leaves the hand at the release point; the
// non-striker backs up on the near side, the umpire behind the bowler's stumps, a little off the
// bowler's run.
constexpr Vector3 kNonStriker{20.6f, 0.0f, -4.0f};
constexpr Vector3 kUmpire{22.0f, 0.0f, 2.5f};
constexpr Vector3 kKeeper{-3.6f, 0.0f, 0.3f};
constexpr Vector3 kFarStumps{19.9f, 0.0f, 0.0f};
constexpr Vector3 kFielders[] = {
    {-4.6f, 0, 5.0f},  {3.0f, 0, 12.0f},   {9.0f, 0, 30.0f},  {15.0f, 0, 16.0f}, {23.0f, 0, 22.0f},
    {6.5f, 0, -16.0f}, {13.5f, 0, -17.0f}, {-7.5f, 0, 14.0f}, {20.0f, 0, 38.0f}, {0.0f, 0, 28.0f},
};
constexpr float kFigureShadow = 0.9f;
// The pitch strip lies with its creases at the batter's feet and at the bowler's delivery stride.
constexpr float kPitchCentreX = 9.2f;
// Seen so low, a true pitch's width would be a thin line: it is drawn wider to read as the pitch.
constexpr float kPitchWidthScale = 2.2f;
constexpr float kFlat = -0.02f;
// The ground's pictures draw first, under the figures' shadows.
constexpr int kGroundOrder = -300;
// The grass runs on well beyond the stands, under the camera drawn back to follow a stroke.
constexpr float kGrassScale = 2.0f;

// The edges of play, just beyond the rope: a ring of tall walls that hide the ball.
constexpr int kEdgeWalls = 28;
constexpr float kEdgeRadius = 66.0f;
constexpr float kEdgeHeight = 80.0f;
constexpr float kEdgeThickness = 4.0f;
// The advertising boards stand just beyond the rope, the stands behind the edges of play.
constexpr float kBoardsBeyondRope = 2.0f;
constexpr float kBallRadius = 0.08f;
// The ball's shadow: over the ground's pictures, under the figures.
constexpr float kBallShadowSize = 0.6f;
constexpr int kBallShadowOrder = -90;
constexpr float kBallBounce = 0.45f;
constexpr float kGrassFriction = 0.6f;
// Fielders and keeper take the ball: they too end its flight. Their reach is in the figures' units.
constexpr float kCatchRadius = 0.8f;
// The middle of their reach above their feet, in the figures' units: the keeper crouches low for a ball
// that has dropped or bounced past the bat.
constexpr float kFielderReach = 0.9f;
constexpr float kKeeperReach = 0.55f;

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
  flat(scene, "Grass", CricketCast::grass(), {20.0f, kFlat * 3, 0.0f}, kGroundOrder)
      .transform()
      .setLocalScale({kGrassScale, kGrassScale, 1.0f});
  flat(scene, "Rope", CricketCast::rope(), {0.0f, kFlat * 2, 0.0f}, kGroundOrder + 1);
  flat(scene, "Pitch", CricketCast::pitchStrip(), {kPitchCentreX, kFlat, 0.0f}, kGroundOrder + 2)
      .transform()
      .setLocalScale({1.0f, kPitchWidthScale, 1.0f});
  GameObject& turf = scene.world.createObject("Turf");
  turf.setTag("Ground");
  turf.transform().setPosition({0.0f, -1.0f, 0.0f});
  auto& body = turf.addComponent<engine::BoxCollider>(Vector3{400.0f, 2.0f, 400.0f});
  body.setFriction(kGrassFriction);
  art::CricketBackdrop::Ring stands;
  stands.boardsRadius = ground::kBoundary + kBoardsBeyondRope;
  stands.standsRadius = kEdgeRadius + kEdgeThickness;
  art::CricketBackdrop::ring(scene.world, stands);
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
  root.transform().setLocalScale(Vector3::one() * kFigureScale);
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
void catches(lib::AnimatedSprite& sprite, float reachHeight) {
  GameObject& picture = sprite.gameObject();
  picture.setTag(cricket::Ball1::kHideTag);
  picture.addComponent<engine::SphereCollider>(kCatchRadius).setCenter({0.0f, reachHeight, 0.0f});
  auto& reaction = picture.addComponent<cricket::OnHitByBallAnimate>();
  reaction.animation = CricketCast::catchAnimation();
  reaction.sound = engine::Resources::global().get<engine::AudioClip>(cricket::MatchSounds::kGloves);
  picture.addComponent<engine::AudioSource>().setPlayOnAwake(false);
}

// The bowler runs in from his mark and lets go over the release point.
void runsIn(lib::AnimatedSprite& bowler) {
  engine::Transform& root = *bowler.transform().parent();
  auto& run = root.gameObject().addComponent<cricket::BowlerRunIn>();
  run.sprite = &bowler;
  run.runUpAnimation = CricketCast::runUpAnimation();
  run.speed = CricketCast::runSpeed() * kFigureScale;
  run.runUpSeconds = kRunUpSeconds;
  run.deliveryRunSeconds = CricketCast::deliveryRunSeconds();
  run.stride = root.position();
}

GameObject& stumps(CricketScene& scene, const char* name, Vector3 at) {
  GameObject& object = scene.world.createObject(name);
  object.transform().setPosition(at);
  object.transform().setRotation(facingTheCamera());
  object.transform().setLocalScale(Vector3::one() * kStumpsScale);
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
  lib::AnimatedSprite& batter =
      figure(scene, "Batter", batterSheet,
             {ground::kBatPoint.x - contact.x * kFigureScale, 0.0f, ground::kBatPoint.z}, batters);
  batter.gameObject().addComponent<cricket::PersonMessageHandler>();
  lib::AnimatedSprite& partner = figure(scene, "Non-striker", batterSheet, kNonStriker, batters);
  scene.striker = &batter.transform().parent()->gameObject();
  scene.nonStriker = &partner.transform().parent()->gameObject();
  const engine::Vector2 hand = CricketCast::release();
  lib::AnimatedSprite& bowler =
      figure(scene, "Bowler", bowlerSheet,
             {ground::kRelease.x - hand.x * kFigureScale, 0.0f, ground::kRelease.z}, fielders);
  bowler.gameObject().addComponent<cricket::PersonMessageHandler>();
  runsIn(bowler);
  lib::AnimatedSprite& umpire = figure(scene, "Umpire", CricketCast::umpire(world), kUmpire, fielders);
  catches(figure(scene, "Keeper", CricketCast::keeper(world), kKeeper, fielders), kKeeperReach);
  for (const Vector3& spot : kFielders)
    catches(figure(scene, "Fielder", fielderSheet, spot, fielders), kFielderReach);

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
  follow.restWidth = kViewWidth;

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
  director.runUpAnimation = CricketCast::runUpAnimation();
  director.runUpSeconds = kRunUpSeconds;
  director.oversPerGame = kOversPerInnings;
  director.uiInfo.wicketImage = wicket.getComponent<engine::SpriteRenderer>();
  director.uiInfo.wicketNormal = CricketCast::stumps(false);
  director.uiInfo.wicketHit = CricketCast::stumps(true);
  scene.director = &director;
  follow.director = &director;
}

}  // namespace scenes::cricketmatch
