/*
 * Builds a miniature match in code, sets the references between its components by hand, and hands
 * tests pointers to drive and inspect it. The constructor resets process-wide state, then makes
 * director and clock, ball, keepers, goal lines and goals in that order, since the later ones are
 * given pointers to the earlier ones. Field players come afterwards through local and visitor,
 * which register them with the director, and startStill runs the first frame and freezes them.
 * From then on a test places the ball, reports it to a trigger and advances time with run,
 * runUntil or single steps.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TestAdNetwork.h"
#include "football/match/Banda_Script.h"
#include "football/match/CoreGame.h"
#include "football/match/Corner_Script.h"
#include "football/match/Goal.h"
#include "football/match/ScorerTimeHUD.h"
#include "football/match/Tags.h"
#include "football/menus/SelectTeamManager.h"
#include "football/players/Ball.h"
#include "football/players/GoalKeeperr.h"
#include "football/players/Pass.h"
#include "football/players/Player.h"
#include "shell/AdsManager.h"
#include "shell/Tournament_Manager.h"
#include "tests/support/TestWorld.h"

namespace football_test {

using engine::GameObject;
using engine::Vector3;
using football::CoreGame;
using football::GoalKeeperr;
using football::Player;
using MatchState = CoreGame::InGameState;
using PlayerState = Player::Player_State;
using KeeperState = GoalKeeperr::GoalKeeper_State;

// A small pitch for the director's tests: the director on the camera, the clock, a ball on the grass,
// a keeper in each goal (local at z = -28 facing +z, visiting at z = +28 facing -z), field players made
// on demand, the goal-line triggers with their corner spots, areas and goal-kick spots, a goal mouth in
// each goal, and an ad service over the test network. One fixed step per frame. The figures carry
// timing-only clips of the lengths the real ones have.
class MatchWorld {
 public:
  static constexpr float kFrame = 1.0f / 50.0f;
  static constexpr float kBallRadius = 0.11f;
  // The other positions hang on this line: the keepers stand 2 units in front of it at 28 and the
  // goal mouths lie 1 unit behind it at 31.
  static constexpr float kGoalLineZ = 30.0f;
  static constexpr float kKeeperZ = 28.0f;
  static constexpr float kHalfWidth = 19.0f;

  // With withPitch false just the ad service, the director and the clock exist. The ball, body,
  // keeper, line, goal and touchline pointers stay null, so putBall must not be called then.
  explicit MatchWorld(bool withPitch = true) {
    // The store, the random generator and the static fields below outlive a single test. Resetting
    // them before any component is made keeps one test's leftovers out of the next, and the fixed
    // seed repeats the same draws on each run.
    engine::PreferenceStore::global().deleteAll();
    engine::Random::global().seed(3);
    football::Pass::firstpass = true;
    football::SelectTeamManager::myIndex = 1;
    shell::Tournament_Manager::Tournament = false;
    // Set before the manager is added, so the test network is already in place when the component
    // comes to life.
    shell::AdsManager::setNetwork(adverts);
    test.create("Ads").addComponent<shell::AdsManager>();

    GameObject& camera = test.create("InGame");
    camera.transform().setPosition({0.0f, 14.0f, -20.0f});
    camera.addComponent<engine::AudioSource>();
    director = &camera.addComponent<CoreGame>();
    GameObject& clockObject = test.create("Clock");
    clock = &clockObject.addComponent<football::ScorerTimeHUD>();
    director->scorerTime = clock;
    if (!withPitch) return;

    GameObject& centre = test.create("Centre spot");
    director->center = &centre.transform();

    GameObject& ground = test.create("Ground");
    // The box is 1 unit thick and centred at -0.5, which puts its top at y = 0; a ball centred one
    // radius above that rests on the grass.
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    ground.addComponent<engine::BoxCollider>(Vector3(200.0f, 1.0f, 200.0f));

    GameObject& ballObject = test.create("Ball");
    ballObject.setTag(std::string(football::kTagBall));
    ballObject.transform().setPosition({0.0f, kBallRadius, 0.0f});
    ballObject.addComponent<engine::SphereCollider>(kBallRadius);
    body = &ballObject.addComponent<engine::Rigidbody>();
    // Turns forces into speeds the tests can work out: a force F over one 0.02 s step gives F x
    // 0.02 / 8 = F / 400, so 7000 gives 17.5 units per second.
    body->setMass(8.0f);
    ballObject.addComponent<engine::AudioSource>();
    ball = &ballObject.addComponent<football::Ball>();
    // Ball and director point at each other from here on. The keepers below are given both
    // pointers and the centre spot, so they have to be made later.
    ball->coreGame = director;
    director->Ball = ball;

    localKeeper = &makeKeeper("Keeper local", football::kTagGoalKeeper, -kKeeperZ, 0.0f);
    visitingKeeper = &makeKeeper("Keeper visiting", football::kTagGoalKeeperOpponent, kKeeperZ, 180.0f);
    localLine = &makeGoalLine("Goal line local", "Untagged", -kGoalLineZ, *localKeeper);
    visitorsLine =
        &makeGoalLine("Goal line visitors", football::kTagCornerOponent, kGoalLineZ, *visitingKeeper);
    localGoal = &makeGoal("Goal local", -kGoalLineZ - 1.0f, *localKeeper);
    visitorsGoal = &makeGoal("Goal visitors", kGoalLineZ + 1.0f, *visitingKeeper);
    touchline = &test.create("Touchline").addComponent<football::Banda_Script>();
  }

  // A field player standing at `position` facing `yaw` degrees (0 looks toward +z).
  Player& makePlayer(const std::string& name, std::string_view tag, Vector3 position, float yaw = 0.0f) {
    GameObject& object = test.create(name);
    object.setTag(std::string(tag));
    object.transform().setPosition(position);
    object.transform().setEulerAngles({0.0f, yaw, 0.0f});
    // Centred at half its height of 1.8, so the object's origin is at the feet and a position with
    // y = 0 stands on the ground.
    object.addComponent<engine::CapsuleCollider>(0.35f, 1.8f).setCenter({0.0f, 0.9f, 0.0f});
    object.addComponent<engine::Rigidbody>().setKinematic(true);
    auto& clips = object.addComponent<engine::ClipPlayer>();
    // The tests wait for a share of a clip, so these lengths set their timing: 0.2 of the 1 s
    // "pass" is 0.2 s, or 10 frames, at normal speed.
    for (const char* looping : {"rest", "tired", "walk", "running", "runtired", "alert", "win", "lose"}) {
      clips.addClip(looping, 1.0f, engine::WrapMode::Loop);
    }
    clips.addClip("pass", 1.0f);
    clips.addClip("shoot", 1.0f);
    clips.addClip("shoot2", 1.6f);
    clips.addClip("tackle", 1.0f);
    clips.addClip("walk_back", 0.6f);
    object.addComponent<engine::AudioSource>();
    GameObject& foot = test.create("RightToeBase");
    foot.transform().setParent(&object.transform(), false);
    foot.transform().setLocalPosition({0.2f, 1.9f, 0.2f});
    // Added last, when the collider, body, clips, sound and foot are already on the object for it
    // to find.
    Player& player = object.addComponent<Player>();
    player.coreGame = director;
    player.Ball = ball;
    // Any tag but the local one counts as a visitor. Each player enters two lists, as an object
    // and as a Player, in the same order, so one index means the same figure in both.
    const bool isLocal = tag == football::kTagPlayerTeam1;
    (isLocal ? director->players : director->oponents).emplace_back(&object);
    (isLocal ? director->playersLocal : director->playersVisit).emplace_back(&player);
    return player;
  }
  Player& local(const std::string& name, Vector3 position, float yaw = 0.0f) {
    return makePlayer(name, football::kTagPlayerTeam1, position, yaw);
  }
  Player& visitor(const std::string& name, Vector3 position, float yaw = 180.0f) {
    return makePlayer(name, football::kTagOponentTeam, position, yaw);
  }

  // Starts everything with one frame, then holds every field player still and selectable, so a restart
  // chooses among players that stay where the test put them.
  void startStill() {
    // Players made after this call are not held still: the loop covers just those in the
    // director's lists now.
    test.step();
    for (auto* team : {&director->players, &director->oponents}) {
      for (const auto& ref : *team) {
        Player* p = ref->getComponent<Player>();
        p->timeToBeSelectable = -1.0f;
        p->temporallyUnselectable = false;
        p->SetState(PlayerState::RESTING);
      }
    }
  }

  // Adding 0.5 rounds to the nearest frame, so a quotient that falls just short of 190 for 3.8 s
  // still gives 190 steps and not 189.
  void run(float seconds) { test.step(static_cast<int>(seconds / kFrame + 0.5f)); }
  // Runs frames until the director reaches `wanted` or `seconds` pass; true when it got there.
  bool runUntil(MatchState wanted, float seconds) {
    // The state is looked at before each step, so no frame runs if it is already reached, and
    // again after the loop, so arriving on the last frame counts. A limit of 0.1 s allows about 5
    // frames.
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && director->state != wanted; ++i) test.step();
    return director->state == wanted;
  }
  void putBall(Vector3 position) {
    ball->transform().setPosition(position);
    // Stops whatever flight the ball was in. A caller who wants it moving sets the velocity after
    // this call.
    body->setVelocity(Vector3::zero());
  }

  // Creates the objects that the plain pointers below refer to; those pointers own nothing.
  testing_support::TestWorld test{kFrame};
  std::shared_ptr<engine::TestAdNetwork> adverts = std::make_shared<engine::TestAdNetwork>();
  CoreGame* director = nullptr;
  football::ScorerTimeHUD* clock = nullptr;
  football::Ball* ball = nullptr;
  engine::Rigidbody* body = nullptr;
  GoalKeeperr* localKeeper = nullptr;
  GoalKeeperr* visitingKeeper = nullptr;
  football::Corner_Script* localLine = nullptr;
  football::Corner_Script* visitorsLine = nullptr;
  football::Goal* localGoal = nullptr;
  football::Goal* visitorsGoal = nullptr;
  football::Banda_Script* touchline = nullptr;

 private:
  GoalKeeperr& makeKeeper(const std::string& name, std::string_view tag, float z, float yaw) {
    GameObject& object = test.create(name);
    object.setTag(std::string(tag));
    object.transform().setPosition({0.0f, 0.0f, z});
    object.transform().setEulerAngles({0.0f, yaw, 0.0f});
    object.addComponent<engine::CapsuleCollider>(0.35f, 1.82f).setCenter({0.0f, 0.91f, 0.0f});
    object.addComponent<engine::Rigidbody>().setKinematic(true);
    auto& clips = object.addComponent<engine::ClipPlayer>();
    for (const char* looping : {"gk_guard_rest", "rest", "walk", "running"}) {
      clips.addClip(looping, 1.0f, engine::WrapMode::Loop);
    }
    for (const char* once : {"gk_save", "gk_save_down", "gk_save_up", "gk_raise_ball", "walk_back"}) {
      clips.addClip(once, 0.6f);
    }
    clips.addClip("shoot", 1.0f);
    // One second long, so the release at about 0.65 of the throw comes some 0.65 s after its start
    // at normal speed.
    clips.addClip("gk_throw_up", 1.0f);
    // Takes the names from the keeper's own table, so a dive added there gets its clip here as
    // well.
    for (std::string_view dive : GoalKeeperr::kDiveClips) clips.addClip(std::string(dive), 1.2f);
    object.addComponent<engine::AudioSource>();
    for (const char* bone : {"Bip001 R Hand", "Bip001 Head"}) {
      GameObject& child = test.create(bone);
      child.transform().setParent(&object.transform(), false);
      // Set after the parent, so it is an offset from the keeper and moves and turns with him.
      child.transform().setLocalPosition({0.3f, 1.4f, 0.25f});
    }
    GoalKeeperr& keeper = object.addComponent<GoalKeeperr>();
    keeper.coreGame = director;
    keeper.Ball = ball;
    keeper.centro_campo = director->center;
    return keeper;
  }

  football::Corner_Script& makeGoalLine(const std::string& name, std::string_view tag, float z,
                                        GoalKeeperr& keeper) {
    GameObject& line = test.create(name);
    line.setTag(std::string(tag));
    line.transform().setPosition({0.0f, 0.0f, z});
    auto& trigger = line.addComponent<football::Corner_Script>();
    GameObject& up = test.create(name + " corner +x");
    up.transform().setPosition({kHalfWidth, kBallRadius, z});
    GameObject& down = test.create(name + " corner -x");
    down.transform().setPosition({-kHalfWidth, kBallRadius, z});
    GameObject& area = test.create(name + " area");
    // Points from the line into the pitch. For the visitors' line at z = 30 the area is centred at
    // z = 25 and reaches from 22 to 28, and the goal-kick spot lies at z = 26; the local end
    // mirrors this.
    const float inside = z > 0.0f ? -1.0f : 1.0f;
    area.transform().setPosition({0.0f, 0.0f, z + inside * 5.0f});
    area.addComponent<engine::BoxCollider>(Vector3(12.0f, 2.0f, 6.0f)).setTrigger(true);
    GameObject& spot = test.create(name + " goal-kick spot");
    spot.transform().setPosition({3.0f, kBallRadius, z + inside * 4.0f});
    // The spot looks toward the pitch. The keeper lines up behind it along this direction, so
    // turning it would turn the goal kick.
    spot.transform().setEulerAngles({0.0f, z > 0.0f ? 180.0f : 0.0f, 0.0f});
    trigger.upPosition = &up.transform();
    trigger.downPosition = &down.transform();
    trigger.area = &area;
    trigger.punto_saque_puerta = &spot.transform();
    trigger.goalKeeper = &keeper;
    return trigger;
  }

  football::Goal& makeGoal(const std::string& name, float z, GoalKeeperr& keeper) {
    GameObject& mouth = test.create(name);
    mouth.transform().setPosition({0.0f, 1.0f, z});
    // The goal's forward points out of the net, toward the pitch.
    mouth.transform().setEulerAngles({0.0f, z > 0.0f ? 180.0f : 0.0f, 0.0f});
    mouth.addComponent<engine::AudioSource>();
    auto& goal = mouth.addComponent<football::Goal>();
    // The keeper who defends this mouth, and so the one who throws the ball out after a goal in
    // it.
    goal.goalKeeper = &keeper;
    goal.ingame = director;
    return goal;
  }
};

}  // namespace football_test
