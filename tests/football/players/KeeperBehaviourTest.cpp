#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "football/players/Areaa.h"
#include "football/players/Player.h"
#include "football/players/campositionsetting.h"
#include "tests/football/players/KeeperFixture.h"

namespace football_test {
namespace {

using Difficulty = football::CoreGame::LevelOfDifficulty;
using football::Player;

using KeeperShot = KeeperFixture;
using KeeperCatch = KeeperFixture;
using KeeperThrow = KeeperFixture;
using KeeperComeOut = KeeperFixture;
using KeeperHome = KeeperFixture;

bool isDive(KeeperState s) {
  return GoalKeeperr::isDive(s);
}

// A field player standing at `position`, enough of one for the keeper to throw to and to send home.
Player& makePlayer(KeeperWorld& f, const std::string& name, std::string_view tag, Vector3 position) {
  engine::GameObject& object = f.test.create(name);
  object.setTag(std::string(tag));
  object.transform().setPosition(position);
  object.addComponent<engine::CapsuleCollider>(0.35f, 1.8f).setCenter(Vector3(0.0f, 0.9f, 0.0f));
  object.addComponent<engine::Rigidbody>().setKinematic(true);
  object.addComponent<engine::ClipPlayer>().addClip("rest", 1.0f, engine::WrapMode::Loop);
  Player& player = object.addComponent<Player>();
  player.coreGame = f.director;
  player.Ball = f.ball;
  (tag == football::kTagPlayerTeam1 ? f.director->players : f.director->oponents).emplace_back(&object);
  return player;
}

// A slow shot never makes the keeper dive, however wide it is; a quicker one straight at the keeper
// does not either, and is caught when it arrives.
TEST_F(KeeperShot, SlowOrStraightShotsAreNotDivedAt) {
  guardGoal();
  test.step();
  shoot(Vector3(1.5f, 1.0f, kKeeperZ + 8.0f), 5.0f);
  EXPECT_FALSE(runUntil(3.0f, [&] { return isDive(keeper->state); }));
}

TEST_F(KeeperShot, StraightShotIsCaughtOnContact) {
  guardGoal();
  test.step();
  shoot(Vector3(0.0f, 1.0f, kKeeperZ + 8.0f), 7.0f);
  ASSERT_TRUE(runUntil(3.0f, [&] {
    return keeper->state != KeeperState::RESTING && keeper->state != KeeperState::STOLE_BALL;
  }));
  EXPECT_EQ(keeper->state, KeeperState::GET_BALL);
  EXPECT_EQ(ball->owner.get(), &keeper->gameObject());
  EXPECT_EQ(director->lastTouched.get(), &keeper->gameObject());
  test.step();
  EXPECT_TRUE(ballBody->isKinematic());
}

// A quick wide shot sends the keeper diving to its side, low or high by where the ball will pass. One
// shot in five gets no reaction at all, so each case tries a few seeds and expects the dive when it
// comes to be the right one.
TEST(KeeperShotSides, WideQuickShotsAreDivedAtOnTheirSide) {
  struct Case {
    float x;
    float height;
    KeeperState dive;
  };
  for (const Case& c :
       {Case{1.6f, 0.4f, KeeperState::JUMP_RIGHT_RASO}, Case{1.6f, 1.6f, KeeperState::JUMP_RIGHT},
        Case{-1.6f, 0.4f, KeeperState::JUMP_LEFT_RASO}, Case{-1.6f, 1.6f, KeeperState::JUMP_LEFT}}) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " height " << c.height);
    int dives = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      KeeperWorld f(seed);
      f.guardGoal();
      f.test.step();
      f.shoot(Vector3(c.x, c.height, KeeperWorld::kKeeperZ + 8.0f), 12.0f);
      if (!f.runUntil(1.0f, [&] { return isDive(f.keeper->state); })) continue;
      ++dives;
      EXPECT_EQ(f.keeper->state, c.dive);
      EXPECT_TRUE(f.playing(GoalKeeperr::clipFor(c.dive)));
    }
    EXPECT_GE(dives, 3);
  }
}

// The dive slides sideways for the first 0.45 of its clip at the capped speed of the difficulty.
TEST(KeeperDiveReach, HardDivesSlideAtMostOnePointOneUnitsPerSecond) {
  struct Case {
    Difficulty difficulty;
    float speed;
  };
  for (const Case& c :
       {Case{Difficulty::HARD, 1.1f}, Case{Difficulty::MEDIUM, 2.0f}, Case{Difficulty::EASY, 1.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.difficulty));
    bool dived = false;
    for (std::uint64_t seed = 1; seed <= 6 && !dived; ++seed) {
      KeeperWorld f(seed);
      f.guardGoal();
      f.test.step();
      f.director->difficulty = c.difficulty;
      // Far out to the right and fast: the predicted point is well beyond every cap.
      f.ball->transform().setPosition(Vector3(3.0f, 1.5f, KeeperWorld::kKeeperZ + 4.0f));
      f.ballBody->setVelocity(Vector3(0.0f, 0.0f, -20.0f));
      f.jumper->ballEntered(f.ball->gameObject());
      if (f.keeper->state != KeeperState::JUMP_RIGHT) continue;
      dived = true;
      EXPECT_FLOAT_EQ(f.keeper->distanceToJump, c.speed);
      f.ballBody->setVelocity(Vector3::zero());
      f.ball->transform().setPosition(Vector3(0.0f, 0.11f, 0.0f));
      const float startX = f.keeperPosition().x;
      f.run(KeeperWorld::kDiveClipLength);
      const float slid = f.keeperPosition().x - startX;
      const float slideSeconds = 0.45f * KeeperWorld::kDiveClipLength;
      EXPECT_NEAR(slid, c.speed * slideSeconds, c.speed * 2.0f * KeeperWorld::kFrame);
      EXPECT_LE(slid / slideSeconds, c.speed + 0.1f);
    }
    EXPECT_TRUE(dived);
  }
}

// A dive ends with the ball held when the ball touched the keeper during it, else with the keeper
// going for the loose ball.
TEST_F(KeeperShot, DiveEndsInAThrowWhenTheBallWasHeld) {
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held);
    test.step();
    keeper->state = KeeperState::JUMP_LEFT;
    keeper->animation()->play("gk_clear_left_up");
    keeper->despeje = held;
    ball->transform().setPosition(Vector3(5.0f, 0.11f, 0.0f));
    ASSERT_TRUE(runUntil(2.0f, [&] { return !isDive(keeper->state); }));
    EXPECT_EQ(keeper->state, held ? KeeperState::PASS_HAND : KeeperState::STOLE_BALL);
    EXPECT_EQ(playing("gk_throw_up"), held);
    EXPECT_FALSE(keeper->despeje);
    EXPECT_EQ(keeper->capsule()->direction(), engine::CapsuleCollider::Axis::Y);
  }
}

// During a dive the body lies sideways where the figure's dive pose has it, halfway from its head to
// its feet, so it rises and falls with the figure; the gloves reach past the end of the body. A ball
// meeting either is held; one passing over the body or beyond the gloves is not. The dive is started by
// hand with the figure posed, and the dive volume is out of the way so it cannot change the slide.
TEST(KeeperDiveBodies, CatchWhereTheFigureIsInItsDive) {
  struct Pose {
    Vector3 head;
    Vector3 feet;
    Vector3 hands;
  };
  // Laid out to the left, high or low in the air; and to the right with the gloves far out.
  const Pose high{{-1.0f, 1.5f, 0.0f}, {0.4f, 0.9f, 0.0f}, {-1.5f, 1.6f, 0.0f}};
  const Pose low{{-1.0f, 0.9f, 0.0f}, {0.4f, 0.3f, 0.0f}, {-1.5f, 1.0f, 0.0f}};
  const Pose reaching{{0.9f, 1.1f, 0.0f}, {-0.5f, 0.9f, 0.0f}, {1.7f, 1.2f, 0.0f}};
  struct Case {
    const char* what;
    KeeperState dive;
    const Pose& pose;
    Vector3 ball;  // where the shot crosses the keeper's plane
    bool held;
  };
  const Case cases[] = {
      {"high dive, at the raised body", KeeperState::JUMP_LEFT, high, {-0.3f, 1.45f, 0.0f}, true},
      {"high dive, over the raised body", KeeperState::JUMP_LEFT, high, {-0.3f, 1.75f, 0.0f}, false},
      {"low dive, at the body in flight", KeeperState::JUMP_LEFT_RASO, low, {-0.3f, 0.75f, 0.0f}, true},
      {"low dive, over the body in flight", KeeperState::JUMP_LEFT_RASO, low, {-0.3f, 1.15f, 0.0f}, false},
      {"at the gloves past the body", KeeperState::JUMP_RIGHT, reaching, {1.7f, 1.14f, 0.0f}, true},
      {"beyond the gloves", KeeperState::JUMP_RIGHT, reaching, {2.2f, 1.14f, 0.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeeperWorld f;
    f.jumper->gameObject().setActive(false);
    f.test.step();
    f.head->setLocalPosition(c.pose.head);
    f.leftFoot->setLocalPosition(c.pose.feet);
    f.rightFoot->setLocalPosition(c.pose.feet);
    f.leftHand->setLocalPosition(c.pose.hands);
    f.rightHand->setLocalPosition(c.pose.hands);
    f.keeper->distanceToJump = 0.0f;
    f.keeper->animation()->play(GoalKeeperr::clipFor(c.dive));
    f.keeper->state = c.dive;
    f.shoot(c.ball + Vector3(0.0f, 0.0f, KeeperWorld::kKeeperZ + 3.0f), 7.0f);
    EXPECT_EQ(f.runUntil(0.8f, [&] { return f.ball->owner.get() == &f.keeper->gameObject(); }), c.held);
  }
}

// A ball that comes to the keeper slowly is caught by its height: gathered low, caught at the chest or
// taken high; each catch ends in the throw.
TEST_F(KeeperCatch, CatchesByTheHeightOfTheBall) {
  struct Case {
    float height;
    KeeperState caught;
  };
  for (const Case& c : {Case{0.2f, KeeperState::GET_BALL_DOWN}, Case{0.9f, KeeperState::GET_BALL},
                        Case{1.6f, KeeperState::GET_BALL_UP}}) {
    SCOPED_TRACE(c.height);
    keeper->state = KeeperState::RESTING;
    keeper->transform().setPosition(Vector3(0.0f, 0.0f, kKeeperZ));
    ball->owner = nullptr;
    ballBody->setKinematic(false);
    test.step();
    shoot(Vector3(0.0f, c.height, kKeeperZ + 2.0f), 3.0f);
    ASSERT_TRUE(runUntil(2.0f, [&] { return GoalKeeperr::isBusyWithBall(keeper->state); }));
    EXPECT_EQ(keeper->state, c.caught);
    EXPECT_TRUE(playing(GoalKeeperr::clipFor(c.caught)));
    EXPECT_EQ(ball->owner.get(), &keeper->gameObject());
    ASSERT_TRUE(runUntil(5.0f, [&] { return keeper->state == KeeperState::PASS_HAND; }));
    EXPECT_TRUE(ballBody->isKinematic());
    ASSERT_TRUE(runUntil(3.0f, [&] { return keeper->state == KeeperState::GO_ORIGIN_GOALKEEPER; }));
  }
}

// Outside open play (here a throw-in being set up) a touch is neither a catch nor a last touch.
TEST_F(KeeperCatch, IgnoresTheBallOutsideOpenPlay) {
  test.step();
  director->state = football::CoreGame::InGameState::SAQUE_BANDA;
  director->timeToChangeState = 100.0f;
  shoot(Vector3(0.0f, 0.9f, kKeeperZ + 2.0f), 3.0f);
  run(1.5f);
  EXPECT_FALSE(GoalKeeperr::isBusyWithBall(keeper->state));
  EXPECT_FALSE(ball->owner);
  EXPECT_FALSE(director->lastTouched);
}

// After a goal the director hands the conceding keeper the ball; the keeper throws it to its
// candidate 0.65 into "gk_throw_up", then lets go and walks home.
TEST_F(KeeperThrow, ThrowsToTheCandidateAtSixtyFivePercentOfTheClip) {
  Player& first = makePlayer(*this, "First", football::kTagOponentTeam, Vector3(-6.0f, 0.0f, -12.0f));
  Player& candidate = makePlayer(*this, "Candidate", football::kTagOponentTeam, Vector3(8.0f, 0.0f, -16.0f));
  keeper->candidatePlayer = &candidate.gameObject();
  test.step();
  ball->owner = &keeper->gameObject();
  ballBody->setKinematic(true);
  keeper->animation()->play("gk_throw_up");
  keeper->SetState(KeeperState::PASS_HAND);

  // The keeper's step of a frame sees the clip where the previous frame's animation left it.
  float seenByTheThrow = 0.0f;
  ASSERT_TRUE(runUntil(2.0f, [&] {
    if (ballBody->isKinematic()) seenByTheThrow = clip("gk_throw_up").normalizedTime();
    return !ballBody->isKinematic();
  }));
  EXPECT_GE(seenByTheThrow, 0.65f);
  EXPECT_LT(seenByTheThrow, 0.65f + kFrame / kThrowClipLength);
  EXPECT_EQ(candidate.state, Player::Player_State::WAITING_FOR_PASS);
  EXPECT_NE(first.state, Player::Player_State::WAITING_FOR_PASS);
  EXPECT_EQ(ball->owner.get(), &keeper->gameObject());
  test.step();
  const Vector3 towardCandidate = (candidate.transform().position() - ballPosition()).normalized();
  const Vector3 flight = ballBody->velocity();
  EXPECT_GT(Vector3::dot(flight.normalized(), towardCandidate), 0.95f);

  ASSERT_TRUE(runUntil(1.0f, [&] { return keeper->state == KeeperState::GO_ORIGIN_GOALKEEPER; }));
  EXPECT_FALSE(ball->owner);
}

TEST_F(KeeperThrow, WithoutACandidateThrowsToTheFirstTeamMate) {
  Player& first = makePlayer(*this, "First", football::kTagOponentTeam, Vector3(-6.0f, 0.0f, -12.0f));
  makePlayer(*this, "Second", football::kTagOponentTeam, Vector3(8.0f, 0.0f, -16.0f));
  makePlayer(*this, "Opponent", football::kTagPlayerTeam1, Vector3(0.0f, 0.0f, -20.0f));
  test.step();
  EXPECT_EQ(keeper->SetPlayerToPassWithHand(), first.transform().position());
  EXPECT_EQ(first.state, Player::Player_State::WAITING_FOR_PASS);
  EXPECT_EQ(ball->owner.get(), &first.gameObject());
}

// The keeper comes out for a loose ball or an opposing carrier within 5 units, at 2 units per second
// on easy and 4 on hard once it has built up its momentum; a team-mate's ball leaves it in goal.
TEST_F(KeeperComeOut, ForALooseBallOrAnOpponentButNotATeamMate) {
  // Both carriers stand 3.5 units out, where the ball at their feet is well within the keeper's notice.
  Player& mate = makePlayer(*this, "Mate", football::kTagOponentTeam, Vector3(-1.0f, 0.0f, kKeeperZ + 3.5f));
  Player& opponent =
      makePlayer(*this, "Opponent", football::kTagPlayerTeam1, Vector3(1.0f, 0.0f, kKeeperZ + 3.5f));
  struct Case {
    Player* owner;
    KeeperState expected;
  };
  for (const Case& c : {Case{&mate, KeeperState::RESTING}, Case{&opponent, KeeperState::STOLE_BALL},
                        Case{nullptr, KeeperState::STOLE_BALL}}) {
    SCOPED_TRACE(c.owner ? c.owner->gameObject().name() : "nobody");
    keeper->state = KeeperState::RESTING;
    const Vector3 feet = c.owner ? c.owner->transform().position() : Vector3(0.0f, 0.0f, kKeeperZ + 4.5f);
    ball->transform().setPosition(feet + Vector3(0.0f, kBallRadius, 0.0f));
    ball->owner = c.owner ? &c.owner->gameObject() : nullptr;
    test.step();
    test.step();
    EXPECT_EQ(keeper->state, c.expected);
  }
}

TEST(KeeperComeOutSpeed, GrowsWithDifficulty) {
  struct Case {
    Difficulty difficulty;
    float speed;
  };
  for (const Case& c :
       {Case{Difficulty::EASY, 2.0f}, Case{Difficulty::MEDIUM, 3.0f}, Case{Difficulty::HARD, 4.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.difficulty));
    KeeperWorld f;
    f.test.step();
    f.director->difficulty = c.difficulty;
    f.ball->transform().setPosition(Vector3(0.0f, KeeperWorld::kBallRadius, KeeperWorld::kKeeperZ + 4.9f));
    f.run(0.6f);
    ASSERT_EQ(f.keeper->state, KeeperState::STOLE_BALL);
    const float before = f.keeperPosition().z;
    f.run(0.2f);
    EXPECT_NEAR((f.keeperPosition().z - before) / 0.2f, c.speed, 0.05f);
  }
}

// A keeper more than 5 units from its area marker goes home unless it is in mid-dive, and rests once
// it is back within half a unit of where it started.
TEST_F(KeeperHome, StrayingFromTheAreaSendsTheKeeperHome) {
  engine::GameObject& marker = test.create("Area marker");
  marker.transform().setPosition(Vector3(0.0f, 0.0f, kKeeperZ + 2.0f));
  football::Areaa& area = marker.addComponent<football::Areaa>();
  area.goalKeeper = keeper;
  test.step();
  ball->transform().setPosition(Vector3(0.0f, kBallRadius, 10.0f));

  keeper->transform().setPosition(Vector3(0.0f, 0.0f, kKeeperZ + 6.0f));
  keeper->state = KeeperState::STOLE_BALL;
  keeper->animation()->play("gk_clear_right_up");
  test.step();
  EXPECT_EQ(keeper->state, KeeperState::STOLE_BALL);

  keeper->animation()->stop();
  keeper->transform().setPosition(Vector3(0.0f, 0.0f, kKeeperZ + 7.5f));
  test.step();
  EXPECT_EQ(keeper->state, KeeperState::GO_ORIGIN_GOALKEEPER);
  ASSERT_TRUE(runUntil(6.0f, [&] { return keeper->state == KeeperState::RESTING; }));
  EXPECT_LT(Vector3::distance(keeperPosition(), Vector3(0.0f, 0.0f, kKeeperZ)), 0.5f);
}

// A "rit" volume sends its keeper home when the ball enters it; a "boundry" volume sends field players
// back; anything else entering either is ignored.
TEST_F(KeeperHome, VolumesSendTheKeeperOrThePlayersHome) {
  Player& player = makePlayer(*this, "Runner", football::kTagPlayerTeam1, Vector3(0.0f, 0.0f, 0.0f));
  engine::GameObject& rit = test.create("Keeper volume");
  rit.setTag(std::string(football::campositionsetting::kTagKeeperHome));
  auto& keeperVolume = rit.addComponent<football::campositionsetting>();
  keeperVolume.goalKeeper = keeper;
  engine::GameObject& boundary = test.create("Boundary volume");
  boundary.setTag(std::string(football::campositionsetting::kTagBoundary));
  auto& boundaryVolume = boundary.addComponent<football::campositionsetting>();
  test.step();

  struct Case {
    football::campositionsetting* volume;
    engine::GameObject* entering;
    KeeperState keeperAfter;
    Player::Player_State playerAfter;
  };
  using PS = Player::Player_State;
  const Case cases[] = {
      {&keeperVolume, &player.gameObject(), KeeperState::STOLE_BALL, PS::RESTING},
      {&boundaryVolume, &ball->gameObject(), KeeperState::STOLE_BALL, PS::RESTING},
      {&keeperVolume, &ball->gameObject(), KeeperState::GO_ORIGIN_GOALKEEPER, PS::RESTING},
      {&boundaryVolume, &player.gameObject(), KeeperState::STOLE_BALL, PS::GO_ORIGIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume->gameObject().tag() + " <- " + c.entering->name());
    keeper->state = KeeperState::STOLE_BALL;
    player.state = PS::RESTING;
    c.volume->entered(*c.entering);
    EXPECT_EQ(keeper->state, c.keeperAfter);
    EXPECT_EQ(player.state, c.playerAfter);
  }
}

}  // namespace
}  // namespace football_test
