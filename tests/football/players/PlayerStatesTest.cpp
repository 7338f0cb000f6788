#include <gtest/gtest.h>

#include <cmath>

#include "tests/football/players/PlayerFixture.h"

namespace football_test {
namespace {

using Difficulty = football::CoreGame::LevelOfDifficulty;
using PlayerStates = PlayerFixture;

TEST_F(PlayerStates, ComputerSpeedsFollowTheDifficulty) {
  struct Case {
    Difficulty difficulty;
    float chasing;
    float attacking;
  };
  for (const Case& c : {Case{Difficulty::EASY, 2.0f, 2.0f}, Case{Difficulty::MEDIUM, 4.5f, 5.0f},
                        Case{Difficulty::HARD, 5.5f, 6.0f}}) {
    director->difficulty = c.difficulty;
    Player& p = visitor("Visitor", Vector3(static_cast<float>(c.difficulty) * 5.0f, 0.0f, 10.0f));
    test.step();
    EXPECT_FLOAT_EQ(p.speedOfOponent, c.chasing) << static_cast<int>(c.difficulty);
    EXPECT_FLOAT_EQ(p.speedOfOponentAttack, c.attacking) << static_cast<int>(c.difficulty);
    EXPECT_GE(p.randomDistanceToShoot, 7.0f);
    EXPECT_LE(p.randomDistanceToShoot, 10.0f);
  }
}

TEST(PlayerAttackerShot, DecisionTable) {
  struct Case {
    float angle, goalLocalZ, distance, randomDistance, fromGoalLine;
    bool shoots;
  };
  const Case cases[] = {
      {0.0f, 9.0f, 9.0f, 8.5f, 9.0f, false},   // too far for this attacker's shooting distance
      {0.0f, 8.0f, 8.0f, 8.5f, 8.0f, true},    // in range, straight at goal
      {19.9f, 8.0f, 8.0f, 8.5f, 8.0f, true},   // just inside the angle
      {20.0f, 8.0f, 8.0f, 8.5f, 8.0f, false},  // the angle must be under 20 degrees
      {0.0f, -8.0f, 8.0f, 8.5f, 8.0f, false},  // the goal behind the attacker
      {0.0f, 4.0f, 4.0f, 8.5f, 4.0f, false},   // not more than 4 out from the goal line
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Player::attackerShoots(c.angle, c.goalLocalZ, c.distance, c.randomDistance, c.fromGoalLine),
              c.shoots)
        << c.angle << " " << c.distance << " " << c.fromGoalLine;
  }
}

// An attacker running at the goal shoots once it is nearer than its own shooting distance, facing the goal
// and well out from the goal line: at 8 units with a shooting distance of 8.5 it shoots, at 9 it runs on.
TEST_F(PlayerStates, ComputerAttackerShootsInsideItsDistance) {
  engine::GameObject& goal = test.create("Local goal");
  goal.transform().setPosition(Vector3(0.0f, 0.0f, -30.0f));
  Player& far = visitor("Far", Vector3(-0.5f, 0.0f, -21.0f), 180.0f);
  Player& near = visitor("Near", Vector3(0.5f, 0.0f, -22.0f), 180.0f);
  Player& holder = visitor("Holder", Vector3(15.0f, 0.0f, 15.0f));
  start();
  ball->owner = &holder.gameObject();  // a computer player has the ball: no chaser is chosen
  holder.state = State::RESTING;
  for (Player* attacker : {&far, &near}) {
    attacker->goalPosition = &goal.transform();
    attacker->randomDistanceToShoot = 8.5f;
    attacker->timeToPass = 100.0f;
    attacker->state = State::OPONENT_ATTACK;
  }
  test.step();
  EXPECT_EQ(far.state, State::OPONENT_ATTACK);
  EXPECT_FALSE(playing(far, "shoot") || playing(far, "shoot2"));
  EXPECT_FLOAT_EQ(far.randomDistanceToShoot, 8.5f);

  EXPECT_EQ(near.state, State::SHOOTING);
  EXPECT_TRUE(playing(near, "shoot") || playing(near, "shoot2"));
  EXPECT_TRUE(near.temporallyUnselectable);
  EXPECT_GE(near.randomDistanceToShoot, 7.0f);
  EXPECT_LE(near.randomDistanceToShoot, 10.0f);
  EXPECT_EQ(playing(near, "shoot2"), near.randomDistanceToShoot > 8.0f);
}

// At the goal line the attacker gives up the run and passes back.
TEST_F(PlayerStates, ComputerAttackerPassesAtTheGoalLine) {
  engine::GameObject& goal = test.create("Local goal");
  goal.transform().setPosition(Vector3(0.0f, 0.0f, -30.0f));
  Player& attacker = visitor("Attacker", Vector3(8.0f, 0.0f, -29.5f), 90.0f);
  start();
  ball->owner = &attacker.gameObject();
  attacker.goalPosition = &goal.transform();
  attacker.timeToPass = 100.0f;
  attacker.state = State::OPONENT_ATTACK;
  test.step();
  EXPECT_EQ(attacker.state, State::PASSING);
  EXPECT_EQ(attacker.prevState, State::OPONENT_ATTACK);
  EXPECT_TRUE(playing(attacker, "pass"));
}

// The pass button with the ball passes; without it, the controlled player tackles.
TEST_F(PlayerStates, PassButtonTacklesWithoutTheBall) {
  Player& human = local("Human", Vector3(0.0f, 0.0f, -5.0f));
  Player& carrier = visitor("Carrier", Vector3(0.0f, 0.0f, 5.0f), 180.0f);
  start();
  ball->owner = &carrier.gameObject();
  ball->inputPlayer = &human.gameObject();
  human.state = State::CONTROLLING;
  ball->pressiPhonePassButton = true;

  test.step();
  EXPECT_EQ(human.state, State::TACKLE);
  EXPECT_TRUE(playing(human, "tackle"));
  EXPECT_FALSE(ball->pressiPhonePassButton);

  // The slide carries the player forward while the clip runs, and ends in positional play.
  const float zBefore = human.transform().position().z;
  run(0.3f);
  EXPECT_GT(human.transform().position().z, zBefore + 0.5f);
  run(0.4f);
  EXPECT_NE(human.state, State::TACKLE);
  EXPECT_FALSE(human.temporallyUnselectable);
}

TEST_F(PlayerStates, PassButtonWithTheBallStartsAPass) {
  Player& human = local("Human", Vector3(0.0f, 0.0f, -5.0f));
  local("Mate", Vector3(0.0f, 0.0f, 5.0f));
  start();
  ball->transform().setPosition(Vector3(0.0f, kBallRadius, -4.0f));
  ball->owner = &human.gameObject();
  ball->inputPlayer = &human.gameObject();
  ball->timeShootButtonPressed = 0.7f;
  human.state = State::CONTROLLING;
  ball->pressiPhonePassButton = true;

  test.step();
  EXPECT_EQ(human.state, State::PASSING);
  EXPECT_TRUE(playing(human, "pass"));
  EXPECT_FLOAT_EQ(ball->timeShootButtonPressed, 0.0f);
  EXPECT_TRUE(human.temporallyUnselectable);
  EXPECT_FALSE(ball->pressiPhonePassButton);
}

// A controlled player who is no longer the stick's player drops back to positional play.
TEST_F(PlayerStates, ControllingPlayerWithoutTheStickGoesAutomatic) {
  Player& a = local("A", Vector3(0.0f, 0.0f, -5.0f));
  Player& b = local("B", Vector3(3.0f, 0.0f, -5.0f));
  start();
  ball->inputPlayer = &b.gameObject();
  a.state = State::CONTROLLING;
  test.step();
  EXPECT_EQ(a.state, State::MOVE_AUTOMATIC);
}

// The stick drives the player relative to the camera, slower with the ball at its feet.
TEST_F(PlayerStates, StickRunsThePlayerWhereItPoints) {
  Player& human = local("Human", Vector3(0.0f, 0.0f, -10.0f));
  start();
  ball->transform().setPosition(Vector3(20.0f, kBallRadius, 20.0f));
  ball->inputPlayer = &human.gameObject();
  human.state = State::CONTROLLING;
  director->transform().setEulerAngles(Vector3(35.0f, 90.0f, 0.0f));  // the camera looks along +x
  ball->joystick.reset();
  ball->fVertical = 1.0f;
  for (int i = 0; i < 60; ++i) {
    ball->fHorizontal = 0.0f;
    ball->fVertical = 1.0f;
    test.step();
  }
  const Vector3 p = human.transform().position();
  EXPECT_GT(p.x, 3.0f);
  EXPECT_NEAR(p.z, -10.0f, 1.5f);
  EXPECT_GT(human.transform().forward().x, 0.95f);
}

// The chaser stands alert goal-side of a human carrier who stands still; after more than 3 s of standing
// it goes straight for the ball.
TEST_F(PlayerStates, ChaserStandsAlertThenGoesForTheBallAfterThreeSeconds) {
  Player& carrier = local("Carrier", Vector3(0.0f, 0.0f, 0.0f));
  // Four units goal-side of the carrier, toward the visiting keeper's goal at +z.
  Player& chaser = visitor("Chaser", Vector3(0.0f, 0.0f, 4.0f), 180.0f);
  start();
  ball->transform().setPosition(Vector3(0.0f, kBallRadius, 1.0f));
  ball->owner = &carrier.gameObject();
  ball->inputPlayer = &carrier.gameObject();
  carrier.state = State::CONTROLLING;

  run(1.0f);
  EXPECT_EQ(chaser.state, State::STOLE_BALL);
  EXPECT_TRUE(playing(chaser, "alert"));
  EXPECT_FLOAT_EQ(chaser.currentAcceleration, 0.0f);
  EXPECT_NEAR(chaser.transform().position().z, 4.0f, 0.6f);
  EXPECT_GT(chaser.timeToWaitStole, 0.9f);

  run(1.9f);
  EXPECT_NEAR(chaser.transform().position().z, 4.0f, 0.6f);
  EXPECT_LT(chaser.timeToWaitStole, 3.0f);

  // Past 3 s the target is the ball itself: the chaser closes in and wins it, by a tackle or a touch.
  bool won = false;
  float nearest = 10.0f;
  for (int i = 0; i < 90 && !won; ++i) {
    test.step();
    nearest = std::min(nearest, Vector3::distance(chaser.transform().position(), ballPosition()));
    won = chaser.state == State::TACKLE || ball->owner.get() == &chaser.gameObject();
  }
  EXPECT_LT(nearest, 1.6f);
  EXPECT_TRUE(won);
}

// A free ball is chased directly, at the chasing speed of the difficulty.
TEST_F(PlayerStates, ChaserRunsAtAFreeBall) {
  Player& chaser = visitor("Chaser", Vector3(0.0f, 0.0f, 10.0f), 180.0f);
  start();
  run(2.0f);
  EXPECT_EQ(chaser.state, State::STOLE_BALL);
  EXPECT_LT(Vector3::distance(chaser.transform().position(), ballPosition()), 6.0f);
}

// A receiver whose pass never comes gives up after 1.5 s the first time and 10 s on later waits.
TEST_F(PlayerStates, WaitForAPassTimesOutAfterOneAndAHalfThenTenSeconds) {
  Player& receiver = visitor("Receiver", Vector3(10.0f, 0.0f, 10.0f));
  Player& holder = visitor("Holder", Vector3(-10.0f, 0.0f, -10.0f));
  start();
  ball->owner = &holder.gameObject();  // a computer player has the ball: no chaser is chosen
  receiver.state = State::WAITING_FOR_PASS;
  run(1.4f);
  EXPECT_EQ(receiver.state, State::WAITING_FOR_PASS);
  run(0.2f);
  EXPECT_EQ(receiver.state, State::MOVE_AUTOMATIC);

  receiver.state = State::WAITING_FOR_PASS;
  run(9.8f);
  EXPECT_EQ(receiver.state, State::WAITING_FOR_PASS);
  run(0.4f);
  EXPECT_EQ(receiver.state, State::MOVE_AUTOMATIC);
}

// At the final whistle the winners play "win" and the losers stand, their runs stopped; on a draw nobody
// plays "win" and everybody stands.
TEST_F(PlayerStates, FinalWhistleWinnersCelebrate) {
  Player& home = local("Home", Vector3(-5.0f, 0.0f, -5.0f));
  Player& away = visitor("Away", Vector3(5.0f, 0.0f, 5.0f));
  start();
  struct Case {
    int local, visiting;
    bool homeWins, awayWins;
  };
  for (const Case& c : {Case{2, 1, true, false}, Case{0, 3, false, true}, Case{1, 1, false, false}}) {
    home.animation()->play("running");
    away.animation()->play("running");
    director->score_local = c.local;
    director->score_visiting = c.visiting;
    director->end = true;
    const Vector3 homeBefore = home.transform().position();
    run(0.5f);
    EXPECT_EQ(playing(home, "win"), c.homeWins) << c.local << "-" << c.visiting;
    EXPECT_EQ(playing(away, "win"), c.awayWins) << c.local << "-" << c.visiting;
    EXPECT_FALSE(playing(home, "running") || playing(away, "running")) << c.local << "-" << c.visiting;
    EXPECT_EQ(home.transform().position(), homeBefore);
  }
}

// A rolling ball touching a computer player becomes its ball and sends it at goal; the director learns
// who touched it last.
TEST_F(PlayerStates, BallTouchingAComputerPlayerGivesItTheBall) {
  Player& taker = visitor("Taker", Vector3(0.0f, 0.0f, 3.0f), 180.0f);
  start();
  taker.timeToBeSelectable = -1.0f;
  body->setVelocity(Vector3(0.0f, 0.0f, 4.0f));
  bool owned = false;
  for (int i = 0; i < 60 && !owned; ++i) {
    test.step();
    owned = ball->owner.get() == &taker.gameObject();
  }
  EXPECT_TRUE(owned);
  EXPECT_EQ(director->lastTouched.get(), &taker.gameObject());
  EXPECT_EQ(taker.state, State::OPONENT_ATTACK);
}

// A player who cannot be selected for now does not take the ball on contact.
TEST_F(PlayerStates, UnselectablePlayerDoesNotTakeTheBall) {
  Player& taker = local("Taker", Vector3(0.0f, 0.0f, 3.0f), 180.0f);
  start();
  taker.timeToBeSelectable = 5.0f;
  body->setVelocity(Vector3(0.0f, 0.0f, 4.0f));
  run(1.5f);
  EXPECT_NE(ball->owner.get(), &taker.gameObject());
}

// The receiver's first touch of the pass ends its wait, and the next step makes the ball its own.
TEST_F(PlayerStates, PassArrivesAtTheReceiver) {
  Player& passer = local("Passer", Vector3(0.0f, 0.0f, -6.0f));
  Player& receiver = local("Receiver", Vector3(0.0f, 0.0f, -3.0f), 180.0f);
  start();
  ball->transform().setPosition(Vector3(0.0f, kBallRadius, -5.0f));
  ball->owner = &passer.gameObject();
  passer._eventPass();
  ASSERT_EQ(receiver.state, State::WAITING_FOR_PASS);
  bool owned = false;
  for (int i = 0; i < 90 && !owned; ++i) {
    test.step();
    owned = ball->owner.get() == &receiver.gameObject();
  }
  EXPECT_TRUE(owned);
  EXPECT_FALSE(ball->isPassing);
  EXPECT_NE(receiver.state, State::WAITING_FOR_PASS);
}

// Going home runs back to the start position and hands over to positional play there.
TEST_F(PlayerStates, GoOriginRunsHome) {
  Player& p = local("Runner", Vector3(0.0f, 0.0f, -10.0f));
  start();
  p.timeToBeSelectable = 100.0f;  // out of the selection, which would take it over
  p.transform().setPosition(Vector3(8.0f, 0.0f, -10.0f));
  p.state = State::GO_ORIGIN;
  bool home = false;
  for (int i = 0; i < 300 && !home; ++i) {
    test.step();
    home = p.state == State::MOVE_AUTOMATIC;
  }
  EXPECT_TRUE(home);
  EXPECT_LT(Vector3::distance(p.transform().position(), Vector3(0.0f, 0.0f, -10.0f)), 1.5f);
}

// The player is held at its height and upright whatever moved it.
TEST_F(PlayerStates, HeldUprightAtItsHeight) {
  Player& p = visitor("Upright", Vector3(5.0f, 0.0f, 5.0f));
  start();
  p.timeToBeSelectable = 100.0f;
  p.state = State::RESTING;
  p.transform().setPosition(Vector3(5.0f, 0.7f, 5.0f));
  p.transform().setEulerAngles(Vector3(20.0f, 30.0f, 10.0f));
  test.step();
  EXPECT_FLOAT_EQ(p.transform().position().y, 0.0f);
  const Vector3 up = p.transform().up();
  EXPECT_NEAR(up.y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace football_test
