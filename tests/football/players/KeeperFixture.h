/*
 * Builds a small match around one goalkeeper and gives tests the means to fire the ball, advance
 * frames and read the outcome. The constructor creates the director, ball, keeper and dive volume
 * and links them; a test then adds a goal if it needs one, steps once, shoots, and runs for a time
 * or until a condition holds. Tests that compare seeds or need a new world per case create
 * KeeperWorld directly, and the others use the fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "football/match/CoreGame.h"
#include "football/match/Goal.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"
#include "football/players/GoalKeeperJumper.h"
#include "football/players/GoalKeeperr.h"
#include "tests/support/TestWorld.h"

namespace football_test {

using engine::Vector3;
using football::GoalKeeperr;
using KeeperState = GoalKeeperr::GoalKeeper_State;

// The visiting keeper in front of its goal line at z = -28, facing up the pitch (+z), with its dive
// volume in front of it; the director on the camera; a ball without gravity so that shots fly
// straight. The keeper's figure has the bones it looks up, gloves on both hands and timing-only clips,
// so its bones stay where a test puts them.
class KeeperWorld {
 public:
  static constexpr float kFrame = 1.0f / 50.0f;
  static constexpr float kBallRadius = 0.11f;
  static constexpr float kKeeperZ = -28.0f;
  static constexpr float kDiveClipLength = 1.2f;
  static constexpr float kThrowClipLength = 1.0f;
  static constexpr float kGloveRadius = 0.1f;

  explicit KeeperWorld(std::uint64_t seed = 11) {
    // Seeded before anything is created, so a given seed repeats the same random choices. Tests of
    // reactions that may fail to come try several seeds.
    engine::Random::global().seed(seed);
    engine::GameObject& camera = test.create("InGame");
    camera.transform().setPosition(Vector3(-14.0f, 12.0f, 0.0f));
    director = &camera.addComponent<football::CoreGame>();

    engine::GameObject& ballObject = test.create("Ball");
    ballObject.setTag(std::string(football::kTagBall));
    ballObject.transform().setPosition(Vector3(0.0f, kBallRadius, 0.0f));
    ballObject.addComponent<engine::SphereCollider>(kBallRadius);
    ballBody = &ballObject.addComponent<engine::Rigidbody>();
    ballBody->setMass(0.45f);
    ballBody->setUseGravity(false);
    ball = &ballObject.addComponent<football::Ball>();
    ball->coreGame = director;
    director->Ball = ball;

    engine::GameObject& centre = test.create("Centre spot");
    centreSpot = &centre.transform();

    engine::GameObject& object = test.create("Keeper opponent");
    object.setTag(std::string(football::kTagGoalKeeperOpponent));
    object.transform().setPosition(Vector3(0.0f, 0.0f, kKeeperZ));
    auto& capsule = object.addComponent<engine::CapsuleCollider>(0.35f, 1.82f);
    capsule.setCenter(Vector3(0.0f, GoalKeeperr::kStandingCentreHeight, 0.0f));
    object.addComponent<engine::Rigidbody>().setKinematic(true);
    auto& clips = object.addComponent<engine::ClipPlayer>();
    // Only the resting and moving clips loop. Tests wait for the keeper to leave its save, throw
    // and dive states, so those clips are added without looping.
    for (const char* looping : {"gk_guard_rest", "rest", "walk", "running"}) {
      clips.addClip(looping, 1.0f, engine::WrapMode::Loop);
    }
    for (const char* once : {"gk_save", "gk_save_down", "gk_save_up", "gk_raise_ball"})
      clips.addClip(once, 0.6f);
    clips.addClip("gk_throw_up", kThrowClipLength);
    for (std::string_view dive : GoalKeeperr::kDiveClips) clips.addClip(std::string(dive), kDiveClipLength);
    object.addComponent<engine::AudioSource>();
    // The bones start in a standing pose; tests move them through these pointers to lay the figure
    // out for a dive.
    rightHand = &addChild(object, "Bip001 R Hand", Vector3(0.3f, 1.4f, 0.25f)).transform();
    leftHand = &addChild(object, "Bip001 L Hand", Vector3(-0.3f, 1.4f, 0.25f)).transform();
    head = &addChild(object, "Bip001 Head", Vector3(0.0f, 1.7f, 0.0f)).transform();
    leftFoot = &addChild(object, "Bip001 L Foot", Vector3(-0.1f, 0.05f, 0.0f)).transform();
    rightFoot = &addChild(object, "Bip001 R Foot", Vector3(0.1f, 0.05f, 0.0f)).transform();
    keeper = &object.addComponent<GoalKeeperr>();
    // Each glove hangs on its hand object and so follows it. Its centre is 0.06 below the hand: a
    // hand placed at height 1.2 has its glove centred at 1.14.
    for (engine::Transform* hand : {rightHand, leftHand}) {
      auto& glove = hand->gameObject().addComponent<engine::SphereCollider>(kGloveRadius);
      glove.setCenter(Vector3(0.0f, -0.06f, 0.0f));
      keeper->diveHands.emplace_back(&glove);
    }
    keeper->coreGame = director;
    keeper->Ball = ball;
    keeper->centro_campo = centreSpot;
    director->GoalKeeper_Opponent = &object;

    // As a child of the keeper the volume moves with it. It reaches from the ground to 3 units up
    // and from 0.5 to 5.5 units ahead, which is z -27.5 to -22.5 at the start. Being a trigger, it
    // lets the ball through.
    engine::GameObject& volume = addChild(object, "Dive volume", Vector3(0.0f, 1.5f, 3.0f));
    volume.addComponent<engine::BoxCollider>(Vector3(8.0f, 3.0f, 5.0f)).setTrigger(true);
    jumper = &volume.addComponent<football::GoalKeeperJumper>();
  }

  engine::GameObject& addChild(engine::GameObject& parent, const std::string& name, Vector3 local) {
    engine::GameObject& child = test.create(name);
    child.transform().setParent(&parent.transform(), false);
    child.transform().setLocalPosition(local);
    return child;
  }

  // The goal the keeper guards, facing the pitch, so the dive volume tells shots from back-passes.
  void guardGoal() {
    engine::GameObject& goal = test.create("Goal opponent");
    // Two units behind the keeper's starting place, at z = -30. The constructor adds no goal, so
    // tests that need one call this before their first step.
    goal.transform().setPosition(Vector3(0.0f, 0.0f, kKeeperZ - 2.0f));
    keeper->goal = &goal.addComponent<football::Goal>();
  }

  // Sends the ball from `from` towards the keeper's goal line, straight along -z at `speed`.
  void shoot(Vector3 from, float speed) {
    // A ball with an owner never starts a dive, so it is let go first. The body is not made
    // dynamic here: after a catch has left it kinematic, the test must undo that before shooting
    // again.
    ball->owner = nullptr;
    ball->transform().setPosition(from);
    ballBody->setVelocity(Vector3(0.0f, 0.0f, -speed));
  }

  // Adding a half rounds to the nearest frame, so a quotient that lands just under a whole number
  // does not lose one: 1.2 seconds is 60 frames.
  void run(float seconds) { test.step(static_cast<int>(seconds / kFrame + 0.5f)); }
  // Runs frame by frame for at most `seconds`, stopping at the first frame after which `done` holds.
  template <class Done>
  bool runUntil(float seconds, Done done) {
    // A frame is stepped before `done` is asked, so a condition that already holds still costs one
    // frame, and zero seconds returns false without stepping.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
      test.step();
      if (done()) return true;
    }
    return false;
  }

  bool playing(std::string_view clip) const { return keeper->animation()->isPlaying(clip); }
  // The name must be one of the clips added in the constructor, since the result is dereferenced
  // unchecked.
  engine::ClipState& clip(std::string_view name) { return *keeper->animation()->clip(name); }
  Vector3 keeperPosition() const { return keeper->transform().position(); }
  Vector3 ballPosition() const { return ball->transform().position(); }

  // Steps by the same kFrame that run() and runUntil() divide by; if the two differed, their
  // seconds would no longer be game time.
  testing_support::TestWorld test{kFrame};
  football::CoreGame* director = nullptr;
  football::Ball* ball = nullptr;
  engine::Rigidbody* ballBody = nullptr;
  engine::Transform* centreSpot = nullptr;
  GoalKeeperr* keeper = nullptr;
  football::GoalKeeperJumper* jumper = nullptr;
  engine::Transform* head = nullptr;
  engine::Transform* rightHand = nullptr;
  engine::Transform* leftHand = nullptr;
  engine::Transform* leftFoot = nullptr;
  engine::Transform* rightFoot = nullptr;
};

// GoogleTest constructs a new fixture for each TEST_F, so every such test starts from an untouched
// world with the default seed.
class KeeperFixture : public ::testing::Test, public KeeperWorld {};

}  // namespace football_test
