/*
 * Builds a small shoot-out scene for the penalty tests and gives them handles to drive it. The
 * constructor fixes the random seed, the screen size and the match counters, builds the objects in
 * one go and runs one frame. After that a test moves the ball directly with launch or plays
 * through the scripted mouse with drag and release, and advances time with the step methods. The
 * raw pointers refer to components that live in the engine world, so they are good only as long as
 * those objects exist.
 */
#pragma once

#include <string>

#include "art/figures/ClipLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "penalty/BallTarget.h"
#include "penalty/GoalDetermine.h"
#include "penalty/GoalKeeper.h"
#include "penalty/GoalKeeperClone.h"
#include "penalty/GoalKeeperHorizontalFly.h"
#include "penalty/GoalKeeperLevel.h"
#include "penalty/GoalKeeperRootMotion.h"
#include "penalty/Shoot.h"
#include "penalty/ShootAI.h"
#include "penalty/SimpleMatchLogic.h"
#include "penalty/Tags.h"
#include "tests/support/TestWorld.h"

namespace penalty_test {

using engine::Vector3;

// A goal 7.32 wide and 2.44 high on the line z = 0, the ball on its spot in the shot frame at the
// origin, a camera behind the spot looking at the goal, and a wall behind the goal that the shot
// test's ray hits. The keeper, its twin and its level table are added on request. Everything is
// wired before the first frame, as a loaded scene is.
class ShootOutWorld {
 public:
  // Half of the goal's width, so the posts stand at x -3.66 and 3.66.
  static constexpr float kPostX = 3.66f;
  static constexpr float kBarY = 2.44f;
  static constexpr float kBackZ = 2.0f;
  static constexpr float kBallRadius = 0.11f;

  // Tests also fill this by position, as in {false, true, false} for a keeper alone. Reordering
  // the fields would change those scenes without a compile error.
  struct Options {
    bool computerShooter = false;
    bool keeper = false;
    bool gravity = false;
  };

  // A separate constructor is used because common compilers reject Options{} as a default argument
  // here: the nested struct's member defaults are not usable until the class is complete.
  ShootOutWorld() : ShootOutWorld(Options{}) {}
  explicit ShootOutWorld(Options options, std::uint64_t seed = 7) {
    // Seeding comes before building, so that random draws made during construction or in the first
    // frame repeat as well.
    engine::Random::global().seed(seed);
    // The size is shared by the whole process; setting it here undoes what an earlier test left
    // behind.
    engine::Screen::setSize(1280, 720);
    penalty::SimpleMatchLogic::resetCounters();
    // Objects are linked after some of their components exist. The shooter, for instance, gets its
    // _ballTarget near the end of build, so no frame may run in between.
    test.world().createTogether([&] { build(options); });
    test.step();
  }

  engine::World& world() { return test.world(); }
  penalty::Shoot& shoot() { return *shoot_; }
  engine::Rigidbody& ball() { return *ball_; }
  Vector3 ballPosition() { return ball_->transform().position(); }
  // The ball on the move, from where it is.
  void launch(Vector3 velocity) { ball_->setVelocity(velocity); }
  void step(int frames = 1) { test.step(frames); }
  void stepSeconds(double seconds) { test.stepRealSeconds(seconds); }

  // A drag with the mouse from `from` by each offset in turn, one frame apart, without letting go.
  void drag(engine::Vector2 from, std::initializer_list<engine::Vector2> offsets) {
    // The press gets a frame of its own, so the game sees it before the first move. Offsets count
    // from the press point and not from each other: {0, 14} followed by {0, 300} ends 300 pixels
    // up, not 314.
    script.pressMouse(engine::MouseButton::Left, from);
    step();
    for (engine::Vector2 offset : offsets) {
      script.moveMouse(from + offset);
      step();
    }
  }
  void release(engine::Vector2 at) {
    script.releaseMouse(engine::MouseButton::Left, at);
    step();
  }

  testing_support::TestWorld test;
  engine::ScriptedInput script;
  penalty::Shoot* shoot_ = nullptr;
  engine::Rigidbody* ball_ = nullptr;
  penalty::GoalDetermine* goal = nullptr;
  penalty::BallTarget* target = nullptr;
  // This pointer and the ones below it stay null unless the keeper option is set.
  penalty::GoalKeeper* keeper = nullptr;
  penalty::GoalKeeperHorizontalFly* fly = nullptr;
  penalty::GoalKeeperLevel* level = nullptr;
  engine::Animator* keeperAnimator = nullptr;
  engine::Animator* cloneAnimator = nullptr;
  engine::GameObject* backCam = nullptr;

 private:
  engine::Transform& point(const char* name, Vector3 at) {
    engine::GameObject& object = test.create(name);
    object.transform().setPosition(at);
    return object.transform();
  }

  void build(const Options& options) {
    engine::GameObject& camera = test.create("Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition(Vector3(0.0f, 1.6f, -30.0f));
    camera.transform().lookAt(Vector3(0.0f, 1.0f, 0.0f));
    camera.addComponent<engine::Camera>();

    engine::GameObject& cover = test.create("Backdrop");
    cover.transform().setPosition(Vector3(0.0f, 0.0f, 12.0f));
    // Far wider and higher than the goal, so that rays aimed well past the posts or the bar still
    // hit something.
    cover.addComponent<engine::BoxCollider>(Vector3(400.0f, 400.0f, 1.0f));

    engine::GameObject& frame = test.create("Shot frame");
    engine::GameObject& ballObject = test.create("Ball");
    ballObject.setTag(penalty::kTagBall);
    ballObject.transform().setParent(&frame.transform(), false);
    ballObject.addComponent<engine::SphereCollider>(kBallRadius);
    ball_ = &ballObject.addComponent<engine::Rigidbody>();
    ball_->setMass(0.45f);
    // Gravity is off by default, so changes of height come from the shot or the steering and can
    // be checked exactly.
    ball_->setUseGravity(options.gravity);
    if (options.computerShooter) {
      // Kept as a Shoot pointer, so the same helpers serve both kinds of shooter.
      shoot_ = &ballObject.addComponent<penalty::ShootAI>();
    } else {
      shoot_ = &ballObject.addComponent<penalty::Shoot>();
    }

    engine::GameObject& goalObject = test.create("Goal");
    goal = &goalObject.addComponent<penalty::GoalDetermine>();
    goal->_pointLeft = &point("Left", Vector3(-kPostX, 0.0f, 0.0f));
    goal->_pointRight = &point("Right", Vector3(kPostX, 0.0f, 0.0f));
    goal->_pointUp = &point("Up", Vector3(0.0f, kBarY, 0.0f));
    goal->_pointDown = &point("Down", Vector3::zero());
    goal->_pointBack = &point("Back", Vector3(0.0f, 0.0f, kBackZ));
    // The poles are the same transforms as the side points, so moving one moves the other.
    goal->_poleLeft = goal->_pointLeft;
    goal->_poleRight = goal->_pointRight;

    engine::GameObject& marker = test.create("Aim marker");
    target = &marker.addComponent<penalty::BallTarget>();
    target->_ball = &ballObject.transform();
    target->_ballTarget = &marker.transform();
    engine::Transform& plane = point("Goal plane", Vector3::zero());
    // A quarter turn about x lays the plane's up axis along z, the direction of the shot.
    plane.setEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    target->_endPoint = &plane;
    shoot_->_ballTarget = &marker.transform();

    if (options.keeper) buildKeeper();
  }

  void buildKeeper() {
    backCam = &test.create("Back camera");
    engine::GameObject& clone = test.create("Keeper twin");
    auto& twin = clone.addComponent<penalty::GoalKeeperClone>();
    // The keeper faces the ball, looking towards -z, so his left is at positive x. That is the
    // reverse of the goal's own left and right points above.
    twin._pointLeft = &point("Twin reach left", Vector3(1.6f, 0.0f, 0.0f));
    twin._pointRight = &point("Twin reach right", Vector3(-1.6f, 0.0f, 0.0f));
    cloneAnimator =
        &clone.addComponent<engine::Animator>(art::ClipLibrary::penaltyKeeperTimingController(0.4f));

    engine::GameObject& figure = test.create("Keeper");
    figure.setTag(penalty::kTagPlayer);
    figure.transform().setEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    keeperAnimator = &figure.addComponent<engine::Animator>(art::ClipLibrary::penaltyKeeperController());
    keeper = &figure.addComponent<penalty::GoalKeeper>();
    keeper->backCam = backCam;
    fly = &figure.addComponent<penalty::GoalKeeperHorizontalFly>();
    // Rises smoothly from 0 to 1 within half a second.
    fly->_curve = engine::AnimationCurve::easeInOut(0.0f, 0.0f, 0.5f, 1.0f);
    figure.addComponent<penalty::GoalKeeperRootMotion>();
    level = &figure.addComponent<penalty::GoalKeeperLevel>();
    level->_animator = keeperAnimator;
  }
};

}  // namespace penalty_test
