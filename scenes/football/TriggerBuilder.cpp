#include "scenes/football/TriggerBuilder.h"

#include <string>

#include "art/football/PitchDimensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "football/match/Banda_Script.h"
#include "football/match/CoreGame.h"
#include "football/match/Corner_Script.h"
#include "football/match/Goal.h"
#include "football/match/NetCatch.h"
#include "football/match/Tags.h"
#include "football/players/Areaa.h"
#include "football/players/Ball.h"
#include "football/players/GoalKeeperr.h"
#include "football/players/campositionsetting.h"
#include "scenes/football/MatchSounds.h"

namespace scenes::match {

namespace {

using D = art::PitchDimensions;
using engine::Vector3;

// A ball is out once all of it has crossed a line: the volumes start one ball's width past the line, so
// they catch the ball when its centre is a radius beyond it.
constexpr float kOutBeyondLine = 2.0f * kBallRadius;
constexpr float kThickness = D::kTriggerThickness;
constexpr float kHeight = D::kTriggerHeight;
// The corner spots sit just inside the corner arcs.
constexpr float kCornerSpotInset = 0.4f;
// Where players gather for a corner: a box across the penalty area, clear of the goal area.
constexpr float kCornerAreaFromLine = 6.5f;
constexpr Vector3 kCornerAreaSize{14.0f, 2.0f, 7.0f};
// The goal kick is taken from the edge of the goal area, a little off the middle, and aimed up the
// pitch and out towards that side's flank, where a long one may bounce out for a throw-in.
constexpr float kGoalKickFromLine = 4.0f;
constexpr float kGoalKickAcross = 2.5f;
constexpr float kGoalKickOutward = 30.0f;
// The keeper's area marker: a keeper more than five units from it goes home.
constexpr float kAreaMarkerFromLine = 3.0f;
// A ball crossing into the far part of the pitch, this far beyond the halfway line, calls the keeper
// home: a gate across the pitch there, which only what crosses it ever touches.
constexpr float kRecallBeyondHalfway = 6.0f;
constexpr float kRecallGateDepth = 1.5f;
constexpr const char* kGoalSound = "Sound/goal_cheer";
constexpr const char* kGoalExtraSound = "Sound/ball_hit_goal_signal";

engine::BoxCollider& trigger(engine::GameObject& object, Vector3 centre, Vector3 size) {
  auto& box = object.addComponent<engine::BoxCollider>(size);
  box.setCenter(centre);
  box.setTrigger(true);
  return box;
}

engine::Transform& spot(engine::World& world, const std::string& name, Vector3 at, float yaw = 0.0f) {
  engine::GameObject& object = world.createObject(name);
  object.transform().setPosition(at);
  object.transform().setEulerAngles({0.0f, yaw, 0.0f});
  return object.transform();
}

void touchlines(MatchScene& scene) {
  for (const float side : {-1.0f, 1.0f}) {
    engine::GameObject& line = scene.world.createObject(side > 0.0f ? "Touchline east" : "Touchline west");
    trigger(line, {side * (D::kHalfWidth + kOutBeyondLine + kThickness / 2.0f), kHeight / 2.0f, 0.0f},
            {kThickness, kHeight, D::kLength});
    auto& banda = line.addComponent<football::Banda_Script>();
    if (football::Ball* ball = scene.ball.get()) banda.sphere = &ball->gameObject();
  }
}

// One goal line: the volumes either side of the goal and over the bar (the goal mouth itself is the
// goal's), its corner spots, corner area, goal-kick spot and keeper.
void goalLine(MatchScene& scene, float end, football::GoalKeeperr* keeper) {
  engine::World& world = scene.world;
  const std::string where = end > 0.0f ? " north" : " south";
  engine::GameObject& line = world.createObject("Goal line" + where);
  // The line behind the visiting team's goal is the one the director tells apart by its tag.
  if (end == kVisitingGoalSide) line.setTag(std::string(football::kTagCornerOponent));
  const float z = end * (D::kHalfLength + kOutBeyondLine + kThickness / 2.0f);
  const float postOuter = D::kGoalWidth / 2.0f + 2.0f * D::kPostRadius;
  // Past the corners too, so a ball that leaves over the corner is caught.
  const float outer = D::kHalfWidth + kOutBeyondLine + kThickness;
  for (const float side : {-1.0f, 1.0f}) {
    trigger(line, {side * (postOuter + outer) / 2.0f, kHeight / 2.0f, z},
            {outer - postOuter, kHeight, kThickness});
  }
  const float barTop = D::kGoalHeight + 2.0f * D::kPostRadius;
  trigger(line, {0.0f, (barTop + kHeight) / 2.0f, z}, {2.0f * postOuter, kHeight - barTop, kThickness});

  auto& corner = line.addComponent<football::Corner_Script>();
  const float spotX = D::kHalfWidth - kCornerSpotInset;
  const float spotZ = end * (D::kHalfLength - kCornerSpotInset);
  corner.upPosition = &spot(world, "Corner spot" + where + " east", {spotX, kBallRadius, spotZ});
  corner.downPosition = &spot(world, "Corner spot" + where + " west", {-spotX, kBallRadius, spotZ});
  engine::GameObject& area = world.createObject("Corner area" + where);
  area.transform().setPosition(
      {0.0f, kCornerAreaSize.y / 2.0f, end * (D::kHalfLength - kCornerAreaFromLine)});
  // The director only reads the box's size, to scatter players in it: it takes no part in the physics.
  trigger(area, Vector3::zero(), kCornerAreaSize).setEnabled(false);
  corner.area = &area;
  // The spot faces away from its goal, turned towards the east flank (positive yaw turns +z to +x).
  const float upThePitch = end > 0.0f ? 180.0f : 0.0f;
  corner.punto_saque_puerta =
      &spot(world, "Goal-kick spot" + where,
            {kGoalKickAcross, kBallRadius, end * (D::kHalfLength - kGoalKickFromLine)},
            upThePitch - end * kGoalKickOutward);
  corner.goalKeeper = keeper;
  if (football::Ball* ball = scene.ball.get()) corner.sphere = &ball->gameObject();
}

// The goal mouth: a ball wholly inside it is a goal against this goal's keeper. Its frame is the
// goal's, facing the pitch; the volume lies behind the line, in the net.
void goalMouth(MatchScene& scene, const engine::Transform& frame, float end, football::GoalKeeperr* keeper) {
  engine::World& world = scene.world;
  const std::string where = end > 0.0f ? " north" : " south";
  engine::GameObject& mouth = world.createObject("Goal mouth" + where);
  mouth.transform().setPositionAndRotation(frame.position(), frame.rotation());
  const float depth = D::kGoalDepth - D::kGoalTriggerSetBack;
  const Vector3 centre(0.0f, D::kGoalHeight / 2.0f, -(D::kGoalTriggerSetBack + depth / 2.0f));
  trigger(mouth, centre, {D::kGoalWidth, D::kGoalHeight, depth});
  mouth.addComponent<engine::AudioSource>().setPlayOnAwake(false);
  auto& goal = mouth.addComponent<football::Goal>();
  goal.goalKeeper = keeper;
  goal.goalSounds = {matchSound(kGoalSound), matchSound(kGoalExtraSound)};
  goal.ingame = scene.director;
  goal.Ball = scene.ball;

  // The net catches the ball, and field players who follow it into the net turn back out of it.
  engine::GameObject& net = world.createObject("Net" + where);
  net.setTag(std::string(football::campositionsetting::kTagBoundary));
  net.transform().setPositionAndRotation(frame.position(), frame.rotation());
  trigger(net, centre, {D::kGoalWidth, D::kGoalHeight, depth});
  net.addComponent<football::campositionsetting>();
  net.addComponent<football::NetCatch>();
}

// The keeper's helpers: its area marker, and the gate into the far part of the pitch that calls it home
// when the ball goes through.
void keeperVolumes(MatchScene& scene, float end, football::GoalKeeperr* keeper) {
  engine::World& world = scene.world;
  const std::string where = end > 0.0f ? " north" : " south";
  engine::GameObject& marker = world.createObject("Keeper area" + where);
  marker.transform().setPosition({0.0f, 0.0f, end * (D::kHalfLength - kAreaMarkerFromLine)});
  auto& areaa = marker.addComponent<football::Areaa>();
  areaa.goalKeeper = keeper;
  areaa.coreGame = scene.director;

  engine::GameObject& recall = world.createObject("Keeper recall" + where);
  recall.setTag(std::string(football::campositionsetting::kTagKeeperHome));
  trigger(recall, {0.0f, kHeight / 2.0f, -end * (kRecallBeyondHalfway + kRecallGateDepth / 2.0f)},
          {2.0f * (D::kHalfWidth + kOutBeyondLine + kThickness), kHeight, kRecallGateDepth});
  recall.addComponent<football::campositionsetting>().goalKeeper = keeper;
}

}  // namespace

void buildTriggers(MatchScene& scene) {
  touchlines(scene);
  football::GoalKeeperr* north = scene.localKeeper.get();
  football::GoalKeeperr* south = scene.visitingKeeper.get();
  goalLine(scene, kLocalGoalSide, north);
  goalLine(scene, kVisitingGoalSide, south);
  if (const engine::Transform* frame = scene.northGoal.get()) goalMouth(scene, *frame, kLocalGoalSide, north);
  if (const engine::Transform* frame = scene.southGoal.get())
    goalMouth(scene, *frame, kVisitingGoalSide, south);
  keeperVolumes(scene, kLocalGoalSide, north);
  keeperVolumes(scene, kVisitingGoalSide, south);
}

}  // namespace scenes::match
