#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "football/players/RotateSelector.h"
#include "tests/football/players/PlayerFixture.h"

namespace football_test {
namespace {

using BallPossession = PlayerFixture;

// The stick's player changes to a nearer team-mate at most every half second.
TEST_F(BallPossession, SelectionChangesAtMostEveryHalfSecond) {
  Player& a = local("A", Vector3(-2.0f, 0.0f, 0.0f));
  Player& b = local("B", Vector3(8.0f, 0.0f, 0.0f));
  for (Player* p : {&a, &b}) p->maxDistanceFromPosition = 0.3f;  // they stay near home
  start();
  stepToSelection();
  ASSERT_EQ(ball->inputPlayer.get(), &a.gameObject());
  EXPECT_EQ(a.state, State::CONTROLLING);

  ball->transform().setPosition(Vector3(7.0f, kBallRadius, 0.0f));
  body->setVelocity(Vector3::zero());
  int frames = 0;
  while (ball->inputPlayer.get() == &a.gameObject() && frames < 40) {
    test.step();
    ++frames;
  }
  // Fifteen frames make exactly half a second: the switch comes on the first frame past it.
  EXPECT_GE(frames, 15);
  EXPECT_LE(frames, 16);
  EXPECT_EQ(ball->inputPlayer.get(), &b.gameObject());
  test.step();
  EXPECT_EQ(b.state, State::CONTROLLING);
  EXPECT_EQ(a.state, State::MOVE_AUTOMATIC);
}

// A pass hands the stick to the receiver at once, whatever the selection timer says.
TEST_F(BallPossession, PassHandsTheStickToTheReceiverAtOnce) {
  Player& passer = local("Passer", Vector3(0.0f, 0.0f, -8.0f));
  Player& receiver = local("Receiver", Vector3(0.0f, 0.0f, 0.0f), 180.0f);
  start();
  stepToSelection();
  ball->transform().setPosition(Vector3(0.0f, kBallRadius, -7.0f));
  body->setVelocity(Vector3::zero());
  ball->owner = &passer.gameObject();
  ball->inputPlayer = &passer.gameObject();
  passer._eventPass();
  EXPECT_EQ(ball->inputPlayer.get(), &receiver.gameObject());
  EXPECT_LT(ball->timeToSelectAgain, 0.5f);
  // The receiver waits for the ball first; once it has arrived the stick drives the receiver.
  bool controlled = false;
  for (int i = 0; i < 90 && !controlled; ++i) {
    test.step();
    controlled = receiver.state == State::CONTROLLING;
  }
  EXPECT_TRUE(controlled);
  EXPECT_NE(passer.state, State::CONTROLLING);
}

// The marker sits under the last candidate and points its selector at the stick's player.
TEST_F(BallPossession, MarkerFollowsTheSelection) {
  engine::GameObject& marker = test.create("Selected");
  marker.setTag(std::string(football::kTagPlayerSelected));
  auto& selector = marker.addComponent<football::RotateSelector>();
  Player& a = local("A", Vector3(-2.0f, 0.0f, 1.0f));
  a.maxDistanceFromPosition = 0.3f;
  start();
  stepToSelection();
  EXPECT_EQ(selector.player.get(), &a);
  const Vector3 at = marker.transform().position();
  EXPECT_NEAR(at.x, a.transform().position().x, 1e-4f);
  EXPECT_NEAR(at.y, 0.1f, 1e-4f);
  EXPECT_NEAR(at.z, a.transform().position().z, 1e-4f);
}

// With nobody selectable, the selection empties and nothing is set to CONTROLLING.
TEST_F(BallPossession, NobodySelectableEmptiesTheSelection) {
  Player& a = local("A", Vector3(-2.0f, 0.0f, 0.0f));
  start();
  a.timeToBeSelectable = 100.0f;
  a.state = State::MOVE_AUTOMATIC;
  for (int i = 0; i < 20; ++i) test.step();
  EXPECT_FALSE(ball->inputPlayer);
  EXPECT_NE(a.state, State::CONTROLLING);
}

// The nearest free computer player chases; the others go back to positional play; busy or
// unselectable players are left alone; a computer player on the ball stops the choice.
TEST_F(BallPossession, NearestComputerPlayerChases) {
  Player& nearest = visitor("Nearest", Vector3(0.0f, 0.0f, 3.0f));
  Player& second = visitor("Second", Vector3(0.0f, 0.0f, 6.0f));
  Player& waiting = visitor("Waiting", Vector3(0.0f, 0.0f, 2.0f));
  Player& resting = visitor("Resting", Vector3(0.0f, 0.0f, 1.5f));
  start();
  waiting.state = State::WAITING_FOR_PASS;
  resting.timeToBeSelectable = 100.0f;
  resting.temporallyUnselectable = true;
  resting.state = State::RESTING;
  second.state = State::STOLE_BALL;
  test.step();
  EXPECT_EQ(nearest.state, State::STOLE_BALL);
  EXPECT_EQ(second.state, State::MOVE_AUTOMATIC);
  EXPECT_EQ(waiting.state, State::WAITING_FOR_PASS);
  EXPECT_EQ(resting.state, State::RESTING);

  ball->owner = &second.gameObject();
  second.state = State::OPONENT_ATTACK;
  nearest.state = State::RESTING;
  test.step();
  EXPECT_EQ(second.state, State::OPONENT_ATTACK);
  EXPECT_EQ(nearest.state, State::RESTING);
}

TEST_F(BallPossession, NearestToBallKeepsTheEarlierOnATie) {
  Player& first = local("First", Vector3(3.0f, 0.0f, 0.0f));
  Player& second = local("Second", Vector3(-3.0f, 0.0f, 0.0f));
  Player& far = local("Far", Vector3(0.0f, 0.0f, 9.0f));
  start();
  const std::vector<engine::Ref<engine::GameObject>> list = {&first.gameObject(), &second.gameObject(),
                                                             &far.gameObject()};
  EXPECT_EQ(football::Ball::nearestToBall(ball->transform(), list, 1000.0f), &first.gameObject());
  EXPECT_EQ(football::Ball::nearestToBall(ball->transform(), list, 3.0f), nullptr);
  first.temporallyUnselectable = true;
  EXPECT_EQ(football::Ball::nearestToBall(ball->transform(), list, 1000.0f), &second.gameObject());
}

// Holding shoot while a team-mate has the ball makes that team-mate the one pressing; the hold is timed
// and forgotten on release.
TEST_F(BallPossession, ShootHeldNamesTheOwnerAsPressing) {
  Player& mate = local("Mate", Vector3(5.0f, 0.0f, 5.0f));
  start();
  ball->owner = &mate.gameObject();
  ball->pressiPhoneShootButton = true;
  run(0.5f);
  EXPECT_EQ(ball->playerPressing(), &mate.gameObject());
  EXPECT_NEAR(ball->timeShootButtonPressed, 0.5f, 0.02f);
  ball->pressiPhoneShootButton = false;
  test.step();
  EXPECT_FLOAT_EQ(ball->timeShootButtonPressed, 0.0f);
  EXPECT_EQ(ball->playerPressing(), &mate.gameObject());
}

// A pass in flight plays at time scale 0.6 until a player touches the ball.
TEST_F(BallPossession, PassInFlightRunsInSlowMotionUntilTouched) {
  Player& passer = local("Passer", Vector3(0.0f, 0.0f, -6.0f));
  local("Receiver", Vector3(0.0f, 0.0f, 2.0f), 180.0f);
  start();
  ball->transform().setPosition(Vector3(0.0f, kBallRadius, -5.0f));
  body->setVelocity(Vector3::zero());
  ball->owner = &passer.gameObject();
  passer._eventPass();
  test.step();
  EXPECT_FLOAT_EQ(test.time().timeScale(), 0.6f);
  bool touched = false;
  for (int i = 0; i < 90 && !touched; ++i) {
    test.step();
    touched = !ball->isPassing;
  }
  ASSERT_TRUE(touched);
  test.step();
  EXPECT_FLOAT_EQ(test.time().timeScale(), 1.0f);
}

// The final whistle ends the slow motion of a pass still in flight: nobody receives it any more.
TEST_F(BallPossession, TheFinalWhistleEndsAPassesSlowMotion) {
  Player& passer = local("Passer", Vector3(0.0f, 0.0f, -6.0f));
  local("Receiver", Vector3(0.0f, 0.0f, 12.0f), 180.0f);
  start();
  ball->transform().setPosition(Vector3(0.0f, kBallRadius, -5.0f));
  ball->owner = &passer.gameObject();
  passer._eventPass();
  test.step();
  ASSERT_FLOAT_EQ(test.time().timeScale(), 0.6f);
  director->end = true;
  test.step();
  EXPECT_TRUE(ball->isPassing);
  EXPECT_FLOAT_EQ(test.time().timeScale(), 1.0f);
}

// Before the first use of a control passes get no slow motion.
TEST_F(BallPossession, NoSlowMotionBeforeTheFirstPress) {
  Player& passer = local("Passer", Vector3(0.0f, 0.0f, -6.0f));
  local("Receiver", Vector3(0.0f, 0.0f, 4.0f), 180.0f);
  start();
  football::Pass::firstpass = false;
  ball->transform().setPosition(Vector3(0.0f, kBallRadius, -5.0f));
  ball->owner = &passer.gameObject();
  passer._eventPass();
  test.step();
  EXPECT_FLOAT_EQ(test.time().timeScale(), 1.0f);
}

// A ball hitting a wall at relative speed 15 knocks at volume 0.5.
TEST_F(BallPossession, WallKnockIsAsLoudAsTheImpact) {
  engine::GameObject& wall = test.create("Board");
  wall.setTag(std::string(football::kTagScenary));
  wall.transform().setPosition(Vector3(0.0f, 1.0f, 6.0f));
  wall.addComponent<engine::BoxCollider>(Vector3(10.0f, 2.0f, 0.2f));
  auto* source = ball->getComponent<engine::AudioSource>();
  source->setClip(engine::AudioClip::fromFloat("knock", 8000, 1, std::vector<float>(4000, 0.1f)));
  start();
  body->setUseGravity(false);
  ball->transform().setPosition(Vector3(0.0f, 1.0f, 0.0f));
  body->setVelocity(Vector3(0.0f, 0.0f, 15.0f));
  bool knocked = false;
  for (int i = 0; i < 30 && !knocked; ++i) {
    test.step();
    knocked = source->isPlaying();
  }
  ASSERT_TRUE(knocked);
  EXPECT_NEAR(source->volume(), 0.5f, 0.01f);
}

// The owner carries the ball a unit in front of its feet, its body shortened so the ball rolls under
// it; losing the ball gives the body back its height.
TEST_F(BallPossession, OwnerDribblesTheBallAtItsFeet) {
  Player& carrier = local("Carrier", Vector3(0.0f, 0.0f, -10.0f));
  start();
  ball->owner = &carrier.gameObject();
  ball->inputPlayer = &carrier.gameObject();
  carrier.state = State::CONTROLLING;
  for (int i = 0; i < 45; ++i) {
    ball->fVertical = 1.0f;
    test.step();
  }
  const Vector3 feet = carrier.transform().position() + carrier.transform().forward();
  EXPECT_LT(std::hypot(ballPosition().x - feet.x, ballPosition().z - feet.z), 0.6f);
  EXPECT_GT(carrier.transform().position().z, -9.0f);
  EXPECT_FLOAT_EQ(carrier.capsule()->height(), carrier.originalCapsuleHeight * 0.5f);

  ball->owner.reset();
  test.step();
  EXPECT_FLOAT_EQ(carrier.capsule()->height(), carrier.originalCapsuleHeight);
}

// The shadow lies on the grass under the ball.
TEST_F(BallPossession, ShadowFollowsOnTheGrass) {
  engine::GameObject& shadow = test.create("Shadow");
  shadow.setTag(std::string(football::kTagShadowBall));
  ball->shadowBall = &shadow.transform();
  start();
  ball->transform().setPosition(Vector3(3.0f, 2.0f, -4.0f));
  test.step();
  const Vector3 at = shadow.transform().position();
  EXPECT_NEAR(at.x, ballPosition().x, 0.05f);
  EXPECT_FLOAT_EQ(at.y, 0.1f);
  EXPECT_NEAR(at.z, ballPosition().z, 0.05f);
}

// A carrier running into the boards loses the ball and stops.
TEST_F(BallPossession, CarrierLosesTheBallOnTheBoards) {
  engine::GameObject& wall = test.create("Board");
  wall.setTag(std::string(football::kTagScenary));
  wall.transform().setPosition(Vector3(0.0f, 0.5f, -6.0f));
  wall.addComponent<engine::BoxCollider>(Vector3(10.0f, 1.0f, 0.2f));
  Player& carrier = local("Carrier", Vector3(0.0f, 0.0f, -10.0f));
  start();
  ball->transform().setPosition(Vector3(0.0f, kBallRadius, -9.0f));
  ball->owner = &carrier.gameObject();
  ball->inputPlayer = &carrier.gameObject();
  carrier.state = State::CONTROLLING;
  bool lost = false;
  for (int i = 0; i < 120 && !lost; ++i) {
    ball->fVertical = 1.0f;
    test.step();
    lost = !ball->owner;
  }
  EXPECT_TRUE(lost);
  EXPECT_LT(carrier.transform().position().z, -6.0f);
}

// A player running onto a loose ball gathers it at the first touch: his run pushes it away within the
// step they meet, so a touch that lasts into a second step may never come.
TEST_F(BallPossession, ARunningPlayerGathersALooseBallAtTheFirstTouch) {
  Player& chaser = visitor("Chaser", Vector3(0.0f, 0.0f, -3.0f));
  start();
  for (int i = 0; i < 60 && body->velocity().magnitude() < 0.5f; ++i) test.step();
  ASSERT_GT(body->velocity().magnitude(), 0.5f) << "he never reached the ball";
  EXPECT_EQ(ball->owner.get(), &chaser.gameObject());
}

}  // namespace
}  // namespace football_test
