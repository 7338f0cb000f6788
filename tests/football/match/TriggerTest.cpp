/*
 * Checks what happens when the ball or a player enters the volumes around the pitch: the
 * touchline, the goal lines and the goals. Most tests call a volume's entry handler directly on a
 * small match world and then read the director's state, timer and score, so no physics is needed
 * to cause the contact. In open play a line starts a restart that waits for a delay, while a goal
 * changes the score and starts the celebration. A second group repeats the entries after the final
 * whistle, when nothing may change. The last test lets a rolling ball reach a volume through the
 * physics itself.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "tests/football/match/MatchWorld.h"
#include "tests/shell/TraceLog.h"

namespace football_test {
namespace {

// Both field players join in the initialiser list, so they are already there when the constructor
// body starts the match.
class TriggerTest : public ::testing::Test {
 protected:
  TriggerTest()
      : runner_(world_.local("Runner", {5.0f, 0.0f, 0.0f})),
        carrier_(world_.local("Carrier", {-5.0f, 0.0f, 0.0f})) {
    world_.startStill();
  }

  GameObject& ballObject() { return world_.ball->gameObject(); }

  // Must stay declared before the two references, since members are initialised in declaration
  // order and both players are created from it.
  MatchWorld world_;
  Player& runner_;
  Player& carrier_;
};

TEST_F(TriggerTest, ABallOverTheTouchlineStopsPlayForAThrowInTwoSecondsLater) {
  // The ball gets an owner first, so that the empty owner checked below proves the line took it
  // away.
  world_.ball->owner = &carrier_.gameObject();
  world_.putBall({19.4f, 0.11f, 7.0f});
  world_.touchline->entered(ballObject());

  CoreGame& d = *world_.director;
  EXPECT_EQ(d.state, MatchState::SAQUE_BANDA);
  EXPECT_FLOAT_EQ(d.timeToChangeState, 2.0f);
  EXPECT_EQ(d.postionBanda, Vector3(19.4f, 0.11f, 7.0f));
  EXPECT_FALSE(world_.ball->owner);

  // Play stands still until the delay has passed; only then is the throw-in set up.
  world_.run(1.9f);
  EXPECT_EQ(d.state, MatchState::SAQUE_BANDA);
  // 1.9 and 0.2 add up to 2.1 seconds, just past the 2.0 second delay.
  world_.run(0.2f);
  EXPECT_EQ(d.state, MatchState::SAQUE_BANDA_APUNTANDO);
}

TEST_F(TriggerTest, PlayersRunningOverALineWithoutTheBallTurnBackHome) {
  world_.ball->owner = &carrier_.gameObject();
  // Wrapping each entry call lets one loop body hold both kinds of line to the same rule.
  const std::function<void(GameObject&)> lines[] = {[this](GameObject& o) { world_.touchline->entered(o); },
                                                    [this](GameObject& o) { world_.localLine->entered(o); }};
  for (const auto& enter : lines) {
    // The states are set again for each line because the first pass leaves the runner in
    // GO_ORIGIN. The timer starts at -1, so the 0.5 expected below must have been written by the
    // entry.
    runner_.SetState(PlayerState::MOVE_AUTOMATIC);
    runner_.timeToBeSelectable = -1.0f;
    carrier_.SetState(PlayerState::CONTROLLING);
    enter(runner_.gameObject());
    enter(carrier_.gameObject());
    EXPECT_EQ(runner_.state, PlayerState::GO_ORIGIN);
    EXPECT_TRUE(runner_.temporallyUnselectable);
    EXPECT_FLOAT_EQ(runner_.timeToBeSelectable, 0.5f);
    EXPECT_EQ(carrier_.state, PlayerState::CONTROLLING) << "the ball carrier is not sent back";
    EXPECT_EQ(world_.director->state, MatchState::PLAYING);
  }
}

TEST_F(TriggerTest, LinesActOnlyInOpenPlay) {
  CoreGame& d = *world_.director;
  for (MatchState other : {MatchState::SAQUE_BANDA_APUNTANDO, MatchState::CORNER, MatchState::GOAL}) {
    d.state = other;
    // Far from the 2.0 that a line sets, so a restart begun by mistake would show in the timer as
    // well as in the state.
    d.timeToChangeState = 100.0f;
    world_.touchline->entered(ballObject());
    world_.visitorsLine->entered(ballObject());
    runner_.SetState(PlayerState::MOVE_AUTOMATIC);
    world_.touchline->entered(runner_.gameObject());
    EXPECT_EQ(d.state, other);
    EXPECT_FLOAT_EQ(d.timeToChangeState, 100.0f);
    EXPECT_EQ(runner_.state, PlayerState::MOVE_AUTOMATIC);
  }
}

TEST_F(TriggerTest, ABallOverAGoalLineRecordsThatEndAndTheNearerCornerSpot) {
  struct Case {
    float x;
    bool upSpot;
  };
  CoreGame& d = *world_.director;
  // An x above zero picks the upper spot and the rest the lower: 12 gives upPosition, while -3 and
  // the tie at 0 give downPosition.
  for (const Case& c : {Case{12.0f, true}, Case{-3.0f, false}, Case{0.0f, false}}) {
    // The previous pass ended in CORNER, where lines do nothing, so open play has to be restored.
    // Clearing the area makes each pass prove that it is set anew.
    d.state = MatchState::PLAYING;
    d.areaCorner.reset();
    world_.putBall({c.x, 0.11f, 30.4f});
    world_.visitorsLine->entered(ballObject());
    EXPECT_EQ(d.state, MatchState::CORNER);
    EXPECT_FLOAT_EQ(d.timeToChangeState, 2.0f);
    EXPECT_EQ(d.cornerTrigger.get(), &world_.visitorsLine->gameObject());
    EXPECT_EQ(d.areaCorner, world_.visitorsLine->area);
    EXPECT_EQ(d.saque_porteria, world_.visitorsLine->punto_saque_puerta);
    EXPECT_EQ(d.goalKeeper.get(), world_.visitingKeeper);
    EXPECT_EQ(d.cornerSource, c.upSpot ? world_.visitorsLine->upPosition : world_.visitorsLine->downPosition)
        << "ball at x " << c.x << " (a tie takes the lower spot)";
  }
}

TEST_F(TriggerTest, AGoalCountsForTheOtherSideOfItsKeeperOnce) {
  testing_support::TraceLog trace;
  CoreGame& d = *world_.director;
  engine::PreferenceStore& prefs = engine::PreferenceStore::global();
  // Starting from 7 shows that the stored total is added to, not overwritten with the match score:
  // one local goal makes it 8.
  prefs.setInt("Goals", 7);
  world_.putBall({0.0f, 1.0f, 31.0f});
  world_.body->setVelocity({0.0f, 0.0f, 8.0f});
  world_.visitorsGoal->entered(ballObject());
  EXPECT_EQ(d.score_local, 1);
  EXPECT_TRUE(d.scoredbylocal);
  EXPECT_FALSE(d.scoredbyvisiting);
  EXPECT_EQ(d.state, MatchState::PRE_GOAL);
  EXPECT_EQ(prefs.getInt("Goals"), 8);

  // Bouncing out of the net and in again during the celebration scores nothing more, but the
  // celebration starts again.
  d.state = MatchState::GOAL;
  // The ball is still in the net, so this entry differs from the first only in the match state.
  world_.visitorsGoal->entered(ballObject());
  EXPECT_EQ(d.score_local, 1);
  EXPECT_EQ(d.state, MatchState::PRE_GOAL);

  d.state = MatchState::SAQUE_BANDA_SACANDO;
  world_.localGoal->entered(ballObject());
  EXPECT_EQ(d.score_visiting, 1) << "a goal counts whatever the state, but the celebration";
  EXPECT_TRUE(d.scoredbyvisiting);
  EXPECT_FALSE(d.scoredbylocal);
  EXPECT_EQ(prefs.getInt("Goals"), 8) << "only the human's goals are counted over all matches";

  const auto goals = trace.events("goal");
  // Three entries but two events: the one made during the celebration is not traced as a goal.
  ASSERT_EQ(goals.size(), 2u);
  EXPECT_EQ(goals[0]["side"], "local");
  EXPECT_EQ(goals[0]["score_local"], 1);
  EXPECT_EQ(goals[0]["score_visiting"], 0);
  EXPECT_EQ(goals[1]["side"], "visiting");
  EXPECT_EQ(goals[1]["minute"], 0);
  EXPECT_EQ(goals[1]["score_visiting"], 1);
}

TEST_F(TriggerTest, TheGoalLetsTheBallGoOnlyWhenItMovesInOrAFieldPlayerHasIt) {
  struct Case {
    const char* name;
    GameObject* owner;
    Vector3 velocity;
    bool released;
  };
  GameObject& keeper = world_.visitingKeeper->gameObject();
  // This goal lies towards positive z, so a positive z velocity means moving in. The keeper keeps
  // the ball at 0 and at -3 but loses it at 1, whereas a field player loses it even at 0.2.
  for (const Case& c : {Case{"keeper holding it still", &keeper, {0, 0, 0}, false},
                        Case{"keeper carrying it out", &keeper, {0, 0, -3}, false},
                        Case{"keeper carried in", &keeper, {0, 0, 1}, true},
                        Case{"dribbled in slowly", &carrier_.gameObject(), {0, 0, 0.2f}, true}}) {
    // Entering the goal leaves open play, so each case puts the state back before its own entry.
    world_.director->state = MatchState::PLAYING;
    world_.ball->owner = c.owner;
    world_.body->setVelocity(c.velocity);
    world_.visitorsGoal->entered(ballObject());
    EXPECT_EQ(!world_.ball->owner, c.released) << c.name;
  }
}

// After the final whistle the director stays in open play behind the result panels, and the ball may
// still roll into any volume: none of them may start a restart or score.
struct AfterWhistleCase {
  // Serves both as the test's name suffix and as the key that picks the volume, so it must be made
  // of letters and digits and match a name in enter().
  const char* name;
  Vector3 ball;
  Vector3 velocity;
};

// The fixture is not parameterised itself, so the parameter comes in through the separate
// interface class.
class AfterTheWhistleTest : public TriggerTest, public ::testing::WithParamInterface<AfterWhistleCase> {
 protected:
  // Each volume of the fixture, by the name its case carries.
  void enter(const char* name, GameObject& object) {
    // Copied into a string so that the comparisons below look at the text and not at pointers. A
    // name that matches none of them enters no volume, so a new case needs its own line here.
    const std::string which = name;
    if (which == "Touchline") world_.touchline->entered(object);
    if (which == "LocalGoalLine") world_.localLine->entered(object);
    if (which == "VisitorsGoalLine") world_.visitorsLine->entered(object);
    if (which == "LocalGoal") world_.localGoal->entered(object);
    if (which == "VisitorsGoal") world_.visitorsGoal->entered(object);
  }
};

TEST_P(AfterTheWhistleTest, ABallEnteringChangesNothing) {
  const AfterWhistleCase& c = GetParam();
  CoreGame& d = *world_.director;
  engine::PreferenceStore& prefs = engine::PreferenceStore::global();
  // The total and both scores are different and not zero, so a reset, a swap or an extra goal
  // would all be noticed.
  prefs.setInt("Goals", 3);
  d.score_local = 2;
  d.score_visiting = 1;
  world_.clock->timeMatch = 3660.0f;
  // The director acts on the changed clock during a step. The two assertions after it make sure
  // that the match has ended while the state still reads PLAYING, which is the situation under
  // test.
  world_.test.step();
  ASSERT_TRUE(d.end);
  ASSERT_EQ(d.state, MatchState::PLAYING);

  // Created after the whistle, so the events of the ending itself are not recorded and the list
  // must stay empty.
  testing_support::TraceLog trace;
  world_.ball->owner = &carrier_.gameObject();
  world_.putBall(c.ball);
  world_.body->setVelocity(c.velocity);
  enter(c.name, ballObject());
  // The runner enters too because lines treat a player without the ball differently from the ball:
  // in open play he would be sent home.
  enter(c.name, runner_.gameObject());
  EXPECT_EQ(world_.ball->owner.get(), &carrier_.gameObject()) << "the ball is not taken off its carrier";
  EXPECT_EQ(runner_.state, PlayerState::RESTING) << "nobody is sent home";
  EXPECT_FALSE(runner_.temporallyUnselectable);
  world_.run(3.0f);  // past the pause before a restart is set up

  EXPECT_EQ(d.state, MatchState::PLAYING);
  EXPECT_EQ(d.score_local, 2);
  EXPECT_EQ(d.score_visiting, 1);
  EXPECT_FALSE(d.scoredbylocal);
  EXPECT_FALSE(d.scoredbyvisiting);
  EXPECT_EQ(prefs.getInt("Goals"), 3);
  EXPECT_FALSE(world_.body->isKinematic());
  for (const char* event : {"state", "restart", "goal", "final_whistle"}) {
    EXPECT_TRUE(trace.events(event).empty()) << event;
  }
}

// Each ball is placed at its volume and moves outwards, as it would when going out or scoring. The
// local end has negative z and the visitors' end positive z.
INSTANTIATE_TEST_SUITE_P(
    Volumes, AfterTheWhistleTest,
    ::testing::Values(AfterWhistleCase{"Touchline", {19.4f, 0.11f, 7.0f}, {3.0f, 0.0f, 0.0f}},
                      AfterWhistleCase{"LocalGoalLine", {10.0f, 0.11f, -30.4f}, {0.0f, 0.0f, -3.0f}},
                      AfterWhistleCase{"VisitorsGoalLine", {-10.0f, 0.11f, 30.4f}, {0.0f, 0.0f, 3.0f}},
                      AfterWhistleCase{"LocalGoal", {0.0f, 1.0f, -31.0f}, {0.0f, 0.0f, -8.0f}},
                      AfterWhistleCase{"VisitorsGoal", {0.0f, 1.0f, 31.0f}, {0.0f, 0.0f, 8.0f}}),
    [](const ::testing::TestParamInfo<AfterWhistleCase>& c) { return std::string(c.param.name); });

// Builds its own world because the volume needs a real collider. Nothing calls the entry handler
// here, so the state can change only if the physics reports the contact.
TEST(TriggerPhysicsTest, ARollingBallThatCrossesTheTouchlineVolumeStartsAThrowIn) {
  MatchWorld world;
  world.local("L", {0.0f, 0.0f, -6.0f});
  GameObject& volume = world.touchline->gameObject();
  volume.transform().setPosition({MatchWorld::kHalfWidth + 1.0f, 1.0f, 0.0f});
  volume.addComponent<engine::BoxCollider>(Vector3(2.0f, 2.0f, 60.0f)).setTrigger(true);
  world.startStill();
  world.putBall({15.0f, 0.11f, 0.0f});
  // At 8 units a second the ball could cover 16 within the 2 second limit if nothing slowed it,
  // which leaves room for it to lose speed on the way.
  world.body->setVelocity({8.0f, 0.0f, 0.0f});
  EXPECT_TRUE(world.runUntil(MatchState::SAQUE_BANDA, 2.0f));
  // The recorded point is where the ball was on entering, which may be slightly short of the half
  // width, hence the margin of 0.2.
  EXPECT_GT(world.director->postionBanda.x, MatchWorld::kHalfWidth - 0.2f);
}

}  // namespace
}  // namespace football_test
