#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Operations.h"
#include "tests/football/players/PlayerFixture.h"

namespace football_test {
namespace {

using PlayerPass = PlayerFixture;

TEST(PlayerPassPower, ClampsBetweenTenAndTwenty) {
  struct Case {
    float distance;
    float power;
  };
  for (const Case& c : {Case{0.0f, 10.0f}, Case{2.0f, 10.0f}, Case{4.0f, 10.0f}, Case{5.0f, 12.5f},
                        Case{6.0f, 15.0f}, Case{8.0f, 20.0f}, Case{10.0f, 20.0f}, Case{40.0f, 20.0f}}) {
    EXPECT_FLOAT_EQ(Player::passPowerFor(c.distance), c.power) << "distance " << c.distance;
  }
}

// The pass leaves at the clip's event, called by name as the clip would, with the power of the distance
// from the ball to the receiver: a fifth of it upwards, 1.25 times it along the pitch. Each passer has
// its receiver straight ahead in its own lane.
TEST_F(PlayerPass, LeavesWithThePowerOfTheDistanceToTheReceiver) {
  struct Case {
    float x;
    float receiverDistance;
    float power;
  };
  const Case cases[] = {{-20.0f, 2.0f, 10.0f}, {0.0f, 10.0f, 20.0f}, {20.0f, 6.0f, 15.0f}};
  std::vector<Player*> passers;
  std::vector<Player*> receivers;
  for (const Case& c : cases) {
    passers.push_back(&local("Passer", Vector3(c.x, 0.0f, -20.0f)));
    receivers.push_back(&local("Receiver", Vector3(c.x, 0.0f, -20.0f + c.receiverDistance)));
  }
  start();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].receiverDistance);
    // Waiting for play, the passers face the ball; the pass goes where the passer faces.
    passers[i]->transform().setEulerAngles(Vector3::zero());
    ball->transform().setPosition(passers[i]->transform().position());
    body->setVelocity(Vector3::zero());
    ball->owner = &passers[i]->gameObject();

    EXPECT_EQ(engine::callOperation(passers[i]->gameObject(), "_eventPass"), 1);

    const Vector3 v = body->velocity();
    EXPECT_NEAR(v.y, cases[i].power / 5.0f, 1e-4f);
    EXPECT_NEAR(v.z, cases[i].power / 0.8f, 1e-4f);
    EXPECT_NEAR(v.x, 0.0f, 1e-4f);
    EXPECT_FALSE(ball->owner);
    EXPECT_TRUE(ball->isPassing);
    EXPECT_EQ(ball->passingDest.get(), &receivers[i]->transform());
    EXPECT_EQ(ball->inputPlayer.get(), &receivers[i]->gameObject());
    EXPECT_EQ(receivers[i]->state, State::WAITING_FOR_PASS);
  }
}

// The event does nothing for a player who no longer has the ball.
TEST_F(PlayerPass, EventWithoutTheBallDoesNothing) {
  Player& passer = local("Passer", Vector3(0.0f, 0.0f, 0.0f));
  Player& receiver = local("Receiver", Vector3(0.0f, 0.0f, 5.0f));
  Player& holder = local("Holder", Vector3(8.0f, 0.0f, 0.0f));
  start();
  ball->owner = &holder.gameObject();
  passer._eventPass();
  EXPECT_EQ(ball->owner.get(), &holder.gameObject());
  EXPECT_FALSE(ball->isPassing);
  EXPECT_NE(receiver.state, State::WAITING_FOR_PASS);
}

// Among the team-mates in front, the smallest angle from the passer's forward wins; those behind never
// count, and on a tie the earlier one in the list keeps it.
TEST_F(PlayerPass, ReceiverIsTheMateInFrontAtTheSmallestAngle) {
  Player& passer = local("Passer", Vector3(0.0f, 0.0f, 0.0f));
  Player& behindStraight = local("Behind", Vector3(0.0f, 0.0f, -3.0f));
  Player& wide = local("Wide", Vector3(6.0f, 0.0f, 6.0f));
  Player& narrowLeft = local("NarrowLeft", Vector3(-2.0f, 0.0f, 10.0f));
  Player& narrowRight = local("NarrowRight", Vector3(2.0f, 0.0f, 10.0f));
  start();

  EXPECT_EQ(Player::chooseReceiver(passer.transform(), passer.players), &narrowLeft.gameObject());

  std::vector<engine::Ref<engine::GameObject>> reversed = {&passer.gameObject(), &narrowRight.gameObject(),
                                                           &narrowLeft.gameObject(), &wide.gameObject()};
  EXPECT_EQ(Player::chooseReceiver(passer.transform(), reversed), &narrowRight.gameObject());

  std::vector<engine::Ref<engine::GameObject>> nobodyInFront = {&passer.gameObject(),
                                                                &behindStraight.gameObject()};
  EXPECT_EQ(Player::chooseReceiver(passer.transform(), nobodyInFront), nullptr);
}

// With nobody in front the ball is let go where it is, not kicked; the passer's clip runs on and the
// player is back in positional play when it ends.
TEST_F(PlayerPass, ToNobodyInFrontReleasesTheBallWhereItIs) {
  Player& passer = local("Passer", Vector3(0.0f, 0.0f, 0.0f));
  local("Behind", Vector3(1.0f, 0.0f, -5.0f));
  start();
  ball->inputPlayer = &passer.gameObject();
  ball->owner = &passer.gameObject();
  ball->transform().setPosition(Vector3(0.0f, kBallRadius, 1.0f));
  body->setVelocity(Vector3::zero());
  passer.state = State::CONTROLLING;
  ball->pressiPhonePassButton = true;

  test.step();
  EXPECT_EQ(passer.state, State::PASSING);
  EXPECT_TRUE(playing(passer, "pass"));
  EXPECT_FALSE(ball->pressiPhonePassButton);
  // "pass" runs at speed 2: its event at 0.5 s of clip time comes a quarter second later.
  run(0.2f);
  EXPECT_EQ(ball->owner.get(), &passer.gameObject());
  run(0.1f);
  EXPECT_FALSE(ball->owner);
  EXPECT_FALSE(ball->isPassing);
  EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 1e-3f);
  run(0.4f);
  EXPECT_EQ(passer.state, State::MOVE_AUTOMATIC);
}

TEST_F(PlayerPass, HumanShotLeavesAtTwentyFiveWithALift) {
  Player& shooter = local("Shooter", Vector3(0.0f, 0.0f, 0.0f));
  start();
  ball->transform().setPosition(Vector3(0.0f, kBallRadius, 1.0f));
  ball->inputPlayer = &shooter.gameObject();
  ball->owner = &shooter.gameObject();
  ball->setPlayerPressing(&shooter.gameObject());
  shooter.state = State::CONTROLLING;
  shooter.barPosition = 20;
  ball->pressiPhoneShootButtonEnded = true;

  test.step();
  EXPECT_EQ(shooter.state, State::SHOOTING);
  EXPECT_TRUE(playing(shooter, "shoot"));
  EXPECT_FALSE(ball->pressiPhoneShootButtonEnded);
  // "shoot" plays at speed 1.5: its event at 0.4 s comes after about 0.27 s.
  run(0.2f);
  EXPECT_EQ(ball->owner.get(), &shooter.gameObject());
  run(0.15f);
  EXPECT_FALSE(ball->owner);
  const Vector3 v = body->velocity();
  EXPECT_NEAR(std::hypot(v.x, v.z), 25.0f, 0.05f);
  EXPECT_GE(v.y, 4.0f - 1e-3f);
  EXPECT_LE(v.y, 12.5f + 1e-3f);
  // The aim error turns the shooter by at most 5 degrees, and the ball goes where it faces.
  const Vector3 facing = shooter.transform().forward();
  EXPECT_LE(std::fabs(std::atan2(facing.x, facing.z)) * engine::mathf::kRad2Deg, 5.0f + 1e-3f);
  EXPECT_EQ(shooter.barPosition, 0);
}

TEST_F(PlayerPass, LongShotClipFromBarPositionThirtyThree) {
  Player& shooter = local("Shooter", Vector3(0.0f, 0.0f, 0.0f));
  start();
  ball->inputPlayer = &shooter.gameObject();
  ball->owner = &shooter.gameObject();
  ball->setPlayerPressing(&shooter.gameObject());
  shooter.state = State::CONTROLLING;
  shooter.barPosition = 33;
  ball->pressiPhoneShootButtonEnded = true;
  test.step();
  EXPECT_TRUE(playing(shooter, "shoot2"));
  EXPECT_FALSE(playing(shooter, "shoot"));
}

// The shoot button's release shoots only for the player who held the ball while it was held.
TEST_F(PlayerPass, ReleaseOfShootIgnoredForAnotherPlayersPress) {
  Player& shooter = local("Shooter", Vector3(0.0f, 0.0f, 0.0f));
  Player& mate = local("Mate", Vector3(5.0f, 0.0f, 0.0f));
  start();
  ball->inputPlayer = &shooter.gameObject();
  ball->owner = &shooter.gameObject();
  ball->setPlayerPressing(&mate.gameObject());
  shooter.state = State::CONTROLLING;
  ball->pressiPhoneShootButtonEnded = true;
  test.step();
  EXPECT_NE(shooter.state, State::SHOOTING);
  EXPECT_TRUE(ball->pressiPhoneShootButtonEnded);
}

// A tackle that still finds the ball at its feet half-way through knocks it on and up.
TEST_F(PlayerPass, TackleEventKnocksTheBallOnAndUp) {
  Player& tackler = visitor("Tackler", Vector3(0.0f, 0.0f, 0.0f));
  start();
  body->setUseGravity(false);
  ball->transform().setPosition(Vector3(0.0f, 2.0f, 1.0f));
  ball->owner = &tackler.gameObject();
  body->setVelocity(Vector3::zero());
  EXPECT_EQ(engine::callOperation(tackler.gameObject(), "_eventTackle"), 1);
  EXPECT_FALSE(ball->owner);
  const Vector3 expected = (tackler.transform().forward() * 25.0f + Vector3(0.0f, 20.0f, 0.0f)) / 0.45f;
  test.step();
  const Vector3 v = body->velocity();
  EXPECT_NEAR(v.x, expected.x, 0.01f);
  EXPECT_NEAR(v.y, expected.y, 0.01f);
  EXPECT_NEAR(v.z, expected.z, 0.01f);
}

}  // namespace
}  // namespace football_test
