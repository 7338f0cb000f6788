/*
 * Plays throw-ins, corners and goal kicks from the ball leaving the pitch until play is open
 * again. The helpers record who touched the ball last, put it over a line, report it to that
 * line's trigger, cancel the pause and run one frame, so on return the director has already set
 * the restart up. The tests then follow its states through aiming, run-up and release. Flight is
 * measured one step after the release, as that is when the force shows in the velocity.
 * Parameterised tests cover who is given the restart and who takes the corner.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "tests/football/match/MatchWorld.h"
#include "tests/shell/TraceLog.h"

namespace football_test {
namespace {

// Two players a side: one of each near the right touchline at z = 5 and near the far goal line, one
// of each far from both.
class RestartTest : public ::testing::Test {
 protected:
  RestartTest()
      : localNear_(world_.local("Local near", {15.0f, 0.0f, 6.0f})),
        localFar_(world_.local("Local far", {-12.0f, 0.0f, -12.0f})),
        visitorNear_(world_.visitor("Visitor near", {16.0f, 0.0f, 3.0f})),
        visitorFar_(world_.visitor("Visitor far", {8.0f, 0.0f, -4.0f})) {
    world_.startStill();
  }

  GameObject& ballObject() { return world_.ball->gameObject(); }

  // The ball goes over the right touchline after `toucher` touched it; the throw-in is set up on the
  // next frame (the trigger's pause is skipped).
  void outOverTouchline(GameObject* toucher) {
    // Has to be in place before the trigger is told, since the last touch decides which side gets
    // the ball. Null stands for nobody.
    world_.director->lastTouched = toucher;
    world_.putBall({19.3f, 0.11f, 5.0f});
    world_.touchline->entered(ballObject());
    // Cleared after entered, because that call starts the pause; the step below then sets the
    // restart up at once.
    world_.director->timeToChangeState = 0.0f;
    world_.test.step();
  }
  void outOverGoalLine(football::Corner_Script& line, GameObject* toucher, float x = 10.0f) {
    world_.director->lastTouched = toucher;
    const float z = line.gameObject().transform().position().z;
    // Puts the ball 0.4 past the line at either end, at z = 30.4 or -30.4. A positive x such as
    // the default 10 leads to the corner at x = +19.
    world_.putBall({x, 0.11f, z + (z > 0.0f ? 0.4f : -0.4f)});
    line.entered(ballObject());
    world_.director->timeToChangeState = 0.0f;
    world_.test.step();
  }
  // Runs the restart to its end: true when play is open again within `seconds`.
  bool backToOpenPlay(float seconds = 6.0f) { return world_.runUntil(MatchState::PLAYING, seconds); }
  // Turns the wording of the case tables into an object. Text that matches none of the four,
  // "nobody" included, gives null.
  GameObject* toucher(std::string_view who) {
    if (who == "local") return &localFar_.gameObject();
    if (who == "visitor") return &visitorFar_.gameObject();
    if (who == "local keeper") return &world_.localKeeper->gameObject();
    if (who == "visiting keeper") return &world_.visitingKeeper->gameObject();
    return nullptr;
  }
  float yawOf(const Player& p) const { return p.transform().eulerAngles().y; }
  // The corner kicker stands one unit back from the spot along his aim, clear of the ball on it.
  void expectStandsBehindTheBall(const Player& kicker, Vector3 spot) const {
    const Vector3 at = kicker.transform().position();
    // For the spot (19, 0, 30) and an aim at the centre, forward is about (-0.54, 0, -0.84), so he
    // stands near (19.54, 0, 30.84), outside the corner.
    const Vector3 back = spot - kicker.transform().forward();
    EXPECT_NEAR(at.x, back.x, 1e-3f);
    EXPECT_NEAR(at.z, back.z, 1e-3f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
  }
  // From the frame the director lets the ball go, its kick alone flies it: forward x 7000 and 3300 up
  // over one fixed step, and nothing (no shot off the kicker's "shoot" clip) strikes it again.
  void expectTheDirectorsKick(const Player& kicker) {
    // A failed ASSERT leaves this helper alone, not the test that called it.
    ASSERT_FALSE(world_.body->isKinematic());
    const Vector3 forward = kicker.transform().forward();
    // 0.02 s / 8 kg = 0.0025, so the expected speeds are 17.5 forward and 8.25 up.
    const float speedPerForce = static_cast<float>(world_.test.time().fixedDeltaTime()) / world_.body->mass();
    world_.test.step();  // the force acts in the next physics step
    const Vector3 v = world_.body->velocity();
    EXPECT_NEAR(Vector3::dot(v, forward), 7000.0f * speedPerForce, 0.3f);
    EXPECT_NEAR(v.y, 3300.0f * speedPerForce, 0.3f);
    // After the launch gravity first slows the ball, so its speed should not rise above the launch
    // speed; a second strike would show up as a higher peak. The time limit ends the loop if play
    // doesn't open again.
    float fastest = 0.0f;
    while (world_.director->state != MatchState::PLAYING && world_.test.time().time() < 20.0) {
      world_.test.step();
      EXPECT_FALSE(world_.ball->owner);
      fastest = std::max(fastest, world_.body->velocity().magnitude());
    }
    EXPECT_LE(fastest, v.magnitude()) << "struck again after the kick";
    EXPECT_NE(kicker.state, PlayerState::SAQUE_CORNER) << "the kicker plays on";
  }
  // Yaw 0 looks along +z, hence atan2 of x over z. Adding 360 and taking the remainder brings the
  // result into 0 to 360 like the engine's angles: from (19.3, 0, 5) to the centre it is -104.5,
  // which becomes 255.5.
  static float yawTowards(Vector3 from, Vector3 to) {
    return std::fmod(std::atan2(to.x - from.x, to.z - from.z) * engine::mathf::kRad2Deg + 360.0f, 360.0f);
  }

  // Declared before the four references, because members are initialised in order of declaration
  // and the references are bound to players this world creates.
  MatchWorld world_;
  Player& localNear_;
  Player& localFar_;
  Player& visitorNear_;
  Player& visitorFar_;
};

TEST_F(RestartTest, TheComputerThrowsInAfterTheCountdownTowardATeamMate) {
  testing_support::TraceLog trace;
  outOverTouchline(&localNear_.gameObject());
  CoreGame& d = *world_.director;
  ASSERT_EQ(d.state, MatchState::SAQUE_BANDA_APUNTANDO);
  // The visitor at (16, 3) is about 3.9 units from where the ball went out, the other about 14.4,
  // so the nearer one throws and the other is left as his target.
  EXPECT_EQ(d.candidateTosaqueBanda.get(), &visitorNear_.gameObject());
  EXPECT_EQ(visitorNear_.state, PlayerState::SAQUE_BANDA);
  EXPECT_TRUE(visitorNear_.temporallyUnselectable);
  EXPECT_NEAR(visitorNear_.transform().position().x, 19.3f, 1e-4f);
  EXPECT_NEAR(visitorNear_.transform().position().z, 5.0f, 1e-4f);
  EXPECT_NEAR(yawOf(visitorNear_), yawTowards({19.3f, 0, 5}, visitorFar_.transform().position()), 0.5f);
  EXPECT_TRUE(world_.body->isKinematic());
  EXPECT_EQ(localNear_.state, PlayerState::RESTING);
  const auto restarts = trace.events("restart");
  ASSERT_EQ(restarts.size(), 1u);
  EXPECT_EQ(restarts[0]["kind"], "throw_in");
  EXPECT_EQ(restarts[0]["side"], "visiting");

  // The shared countdown starts at 3 s and the throw comes once it is below 0.9 s.
  world_.run(2.0f);
  // After 2 s roughly 1.0 s is left on the countdown, still above 0.9. The 0.3 s wait that follows
  // is enough to cross it.
  EXPECT_EQ(d.state, MatchState::SAQUE_BANDA_APUNTANDO);
  EXPECT_TRUE(world_.runUntil(MatchState::SAQUE_BANDA_SACANDO, 0.3f));
  EXPECT_FLOAT_EQ(d.timeToSaqueOponent, 2.0f);
  while (d.state == MatchState::SAQUE_BANDA_SACANDO && world_.body->isKinematic()) world_.test.step();
  ASSERT_FALSE(world_.body->isKinematic());
  EXPECT_GE(visitorNear_.animation()->clip("pass")->normalizedTime(), 0.2f);
  world_.test.step();  // the force acts in the next physics step
  // Read here because the flight goes on until play opens, and by then the velocity would no
  // longer show the throw's direction.
  const Vector3 v = world_.body->velocity();
  const Vector3 toMate = visitorFar_.transform().position() - visitorNear_.transform().position();
  ASSERT_TRUE(backToOpenPlay());
  EXPECT_NE(visitorNear_.state, PlayerState::SAQUE_BANDA) << "the thrower plays on";

  EXPECT_GT(Vector3::dot(v, toMate.normalized()), 5.0f);
  EXPECT_GT(v.y, 0.0f);
}

TEST_F(RestartTest, TheHumansThrowInWaitsForThePassButtonWhileTheStickAims) {
  outOverTouchline(&visitorFar_.gameObject());
  CoreGame& d = *world_.director;
  ASSERT_EQ(d.candidateTosaqueBanda.get(), &localNear_.gameObject());
  // Kept before the stick moves, so the check below measures the shift alone.
  const Vector3 aim = d.target_saque_banda;

  world_.ball->fHorizontal = 0.5f;
  // Longer than the 2.1 s after which the computer would throw, so still aiming at the end means
  // the human's restart doesn't run on the countdown.
  world_.run(3.0f);
  EXPECT_EQ(d.state, MatchState::SAQUE_BANDA_APUNTANDO);
  EXPECT_TRUE(world_.body->isKinematic());
  // A stick at 0.5 moves the target 0.05 a frame; 3 s are 150 frames, which makes 7.5 units. The
  // tolerance allows for one frame more or less.
  EXPECT_NEAR(d.target_saque_banda.z - aim.z, 150 * 0.05f, 0.06f) << "fHorizontal / 10 along z each frame";
  EXPECT_FLOAT_EQ(d.target_saque_banda.x, aim.x);

  world_.ball->fHorizontal = 0.0f;
  world_.ball->pressiPhonePassButton = true;
  EXPECT_TRUE(world_.runUntil(MatchState::SAQUE_BANDA_SACANDO, 0.1f));
  // Released once the throw has begun, so the button isn't still held when play opens again.
  world_.ball->pressiPhonePassButton = false;
  EXPECT_TRUE(backToOpenPlay(2.0f));
  EXPECT_FALSE(world_.body->isKinematic());
}

TEST_F(RestartTest, TheHumansThrowerFacesTheCentreTurnedByTheStick) {
  // Set before the ball goes out, because the thrower's facing is worked out in the frame that
  // outOverTouchline runs. Full left takes 10 degrees off the yaw toward the centre, from about
  // 255.5 to 245.5.
  world_.ball->fHorizontal = -1.0f;
  outOverTouchline(&visitorFar_.gameObject());
  EXPECT_NEAR(yawOf(localNear_), yawTowards({19.3f, 0, 5}, Vector3::zero()) - 10.0f, 0.5f);
}

// Who touched the ball last decides between a corner and a goal kick, and for whom.
struct GoalLineCase {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // letters, digits or underscores.
  const char* name;
  bool visitorsLine;
  const char* toucher;  // "local", "visitor", "local keeper", "visiting keeper" or "nobody"
  // This and `side` are compared with the text of the traced "restart" event, so they must be
  // spelled as the trace writes them.
  const char* kind;
  const char* side;
};

class GoalLineDecisionTest : public RestartTest, public ::testing::WithParamInterface<GoalLineCase> {};

TEST_P(GoalLineDecisionTest, DecidesTheRestart) {
  const GoalLineCase& c = GetParam();
  testing_support::TraceLog trace;
  outOverGoalLine(c.visitorsLine ? *world_.visitorsLine : *world_.localLine, toucher(c.toucher));
  const auto restarts = trace.events("restart");
  ASSERT_EQ(restarts.size(), 1u);
  EXPECT_EQ(restarts[0]["kind"], c.kind);
  EXPECT_EQ(restarts[0]["side"], c.side);
  // Made a std::string because == on two C strings would compare their addresses, not their text.
  const bool goalKick = std::string(c.kind) == "goal_kick";
  EXPECT_EQ(world_.director->state, goalKick ? MatchState::SAQUE_PUERTA : MatchState::CORNER_APUNTANDO);
  // A corner is taken by a field player, whose side and state can be checked through the
  // candidate; a goal kick belongs to the keeper.
  if (!goalKick) {
    const Player* kicker = world_.director->candidateTosaqueBanda->getComponent<Player>();
    EXPECT_EQ(kicker->isLocal(), std::string(c.side) == "local");
    EXPECT_EQ(kicker->state, PlayerState::SAQUE_CORNER);
  }
}

// A touch by the attacking side, its keeper included, gives a goal kick, and one by the defending
// side a corner. With nobody on record both ends favour the local side: a corner at the visitors'
// line, a goal kick at its own.
INSTANTIATE_TEST_SUITE_P(
    Decisions, GoalLineDecisionTest,
    ::testing::Values(GoalLineCase{"VisitorsLineLocalPlayer", true, "local", "goal_kick", "visiting"},
                      GoalLineCase{"VisitorsLineVisitor", true, "visitor", "corner", "local"},
                      GoalLineCase{"VisitorsLineLocalKeeper", true, "local keeper", "goal_kick", "visiting"},
                      GoalLineCase{"VisitorsLineVisitingKeeper", true, "visiting keeper", "corner", "local"},
                      GoalLineCase{"VisitorsLineNobody", true, "nobody", "corner", "local"},
                      GoalLineCase{"LocalLineVisitor", false, "visitor", "goal_kick", "local"},
                      GoalLineCase{"LocalLineLocalPlayer", false, "local", "corner", "visiting"},
                      GoalLineCase{"LocalLineLocalKeeper", false, "local keeper", "corner", "visiting"},
                      GoalLineCase{"LocalLineVisitingKeeper", false, "visiting keeper", "goal_kick", "local"},
                      GoalLineCase{"LocalLineNobody", false, "nobody", "goal_kick", "local"}),
    [](const ::testing::TestParamInfo<GoalLineCase>& c) { return std::string(c.param.name); });

// Throw-ins: only the local field players count as local, so a keeper's touch gives the throw to the
// human.
struct ThrowInCase {
  const char* toucher;
  bool localThrows;
};

class ThrowInDecisionTest : public RestartTest, public ::testing::WithParamInterface<ThrowInCase> {};

TEST_P(ThrowInDecisionTest, OnlyALocalFieldPlayersTouchGivesTheThrowToTheComputer) {
  const ThrowInCase& c = GetParam();
  testing_support::TraceLog trace;
  outOverTouchline(toucher(c.toucher));
  // Holds for "nobody" as well: both sides of the comparison are then null.
  EXPECT_EQ(world_.director->whoLastTouched.get(), toucher(c.toucher));
  const Player* thrower = world_.director->candidateTosaqueBanda->getComponent<Player>();
  EXPECT_EQ(thrower->isLocal(), c.localThrows);
  ASSERT_EQ(trace.events("restart").size(), 1u);
  EXPECT_EQ(trace.events("restart")[0]["side"], c.localThrows ? "local" : "visiting");
}

INSTANTIATE_TEST_SUITE_P(Decisions, ThrowInDecisionTest,
                         ::testing::Values(ThrowInCase{"local", false}, ThrowInCase{"visitor", true},
                                           ThrowInCase{"local keeper", true},
                                           ThrowInCase{"visiting keeper", true}, ThrowInCase{"nobody", true}),
                         [](const ::testing::TestParamInfo<ThrowInCase>& c) {
                           std::string name = c.param.toucher;
                           // Test names can't contain spaces, so "local keeper" becomes
                           // "localkeeper".
                           std::erase(name, ' ');
                           return name;
                         });

TEST_F(RestartTest, TheHumansCornerGathersPlayersInTheAreaAndWaitsForThePassButton) {
  visitorNear_.type = Player::TypePlayer::DEFENDER;
  visitorFar_.type = Player::TypePlayer::MIDDLER;
  // A copy taken before the corner is set up, to show afterwards that the midfielder was not moved
  // at all.
  const Vector3 middlerAt = visitorFar_.transform().position();
  outOverGoalLine(*world_.visitorsLine, &visitorFar_.gameObject(), 12.0f);
  CoreGame& d = *world_.director;
  ASSERT_EQ(d.state, MatchState::CORNER_APUNTANDO);

  const engine::Transform& area = world_.visitorsLine->area->transform();
  const auto inArea = [&](const Player& p) {
    const Vector3 local = p.transform().position() - area.position();
    // Half the sides of the 12 by 6 area box that MatchWorld builds, measured from its centre.
    return std::fabs(local.x) <= 6.0f && std::fabs(local.z) <= 3.0f;
  };
  Player* kicker = d.candidateTosaqueBanda->getComponent<Player>();
  // Either local player may be the kicker; the check that follows is about the one who is not.
  const Player* other = kicker == &localNear_ ? &localFar_ : &localNear_;
  EXPECT_TRUE(inArea(*other)) << "every local player is an attacker and gathers";
  EXPECT_TRUE(inArea(visitorNear_)) << "the visiting defender marks in the area";
  EXPECT_EQ(visitorFar_.transform().position(), middlerAt) << "the visiting midfielder stays";
  // The corner at ground level, where the kicker's feet are; the ball lies on the same point one
  // radius higher.
  const Vector3 spot(MatchWorld::kHalfWidth, 0.0f, MatchWorld::kGoalLineZ);
  EXPECT_EQ(world_.ball->transform().position(),
            Vector3(MatchWorld::kHalfWidth, MatchWorld::kBallRadius, MatchWorld::kGoalLineZ));
  EXPECT_NEAR(yawOf(*kicker), yawTowards(spot, Vector3::zero()), 0.5f) << "aimed at the centre from the spot";
  expectStandsBehindTheBall(*kicker, spot);

  world_.run(3.0f);
  EXPECT_EQ(d.state, MatchState::CORNER_APUNTANDO);
  EXPECT_TRUE(world_.body->isKinematic());

  world_.ball->pressiPhonePassButton = true;
  ASSERT_TRUE(world_.runUntil(MatchState::CORNER_SACANDO, 0.1f));
  world_.ball->pressiPhonePassButton = false;
  // Taken as the run-up starts, so the check below can measure how far he went against his own
  // facing: a dot product under -0.3 means more than 0.3 units backwards.
  const Vector3 before = kicker->transform().position();
  ASSERT_TRUE(world_.runUntil(MatchState::CORNER_SACANDO_2, 1.0f));
  EXPECT_LT(Vector3::dot(kicker->transform().position() - before, kicker->transform().forward()), -0.3f)
      << "the run-up steps back first";
  while (world_.body->isKinematic() && d.state == MatchState::CORNER_SACANDO_2) world_.test.step();
  // The ball leaves during the kicker's clip: at least 0.3 of the 1 s "shoot" has played by then.
  EXPECT_GE(kicker->animation()->clip("shoot")->normalizedTime(), 0.3f);
  expectTheDirectorsKick(*kicker);
}

// The computer's corner: its only striker gathers in the area and the nearest other player takes it,
// aiming at him; the ball is the director's until the director kicks it, however long the kicker
// stands by it once he may take the ball again.
TEST_F(RestartTest, TheComputersCornerIsTakenBesideItsStrikerAndKickedByTheDirector) {
  visitorFar_.type = Player::TypePlayer::ATTACKER;
  outOverGoalLine(*world_.localLine, &localNear_.gameObject());
  CoreGame& d = *world_.director;
  ASSERT_EQ(d.state, MatchState::CORNER_APUNTANDO);
  ASSERT_EQ(d.candidateTosaqueBanda.get(), &visitorNear_.gameObject()) << "the striker stays in the area";
  const engine::Transform& area = world_.localLine->area->transform();
  const Vector3 inArea = visitorFar_.transform().position() - area.position();
  EXPECT_LE(std::fabs(inArea.x), 6.0f);
  EXPECT_LE(std::fabs(inArea.z), 3.0f);
  const Vector3 spot(MatchWorld::kHalfWidth, 0.0f, -MatchWorld::kGoalLineZ);
  EXPECT_NEAR(yawOf(visitorNear_), yawTowards(spot, visitorFar_.transform().position()), 0.5f)
      << "aimed at the striker";
  expectStandsBehindTheBall(visitorNear_, spot);

  // Looks at the ball's owner and the kicker's state on each frame of the wait, since a pick-up
  // that lasted a single frame would not show at the end. The 10 s limit keeps a stuck restart
  // from hanging the test.
  while (d.state != MatchState::CORNER_SACANDO_2 && world_.test.time().time() < 10.0) {
    world_.test.step();
    ASSERT_NE(world_.ball->owner.get(), &visitorNear_.gameObject());
    ASSERT_EQ(visitorNear_.state, PlayerState::SAQUE_CORNER);
  }
  // Makes the loop above meaningful: the flag that kept him from being chosen is already down, so
  // it isn't what stopped him from taking the ball.
  EXPECT_FALSE(visitorNear_.temporallyUnselectable) << "the kicker could take a loose ball by now";
  while (world_.body->isKinematic() && d.state == MatchState::CORNER_SACANDO_2) world_.test.step();
  expectTheDirectorsKick(visitorNear_);
  EXPECT_EQ(d.lastTouched.get(), &visitorNear_.gameObject()) << "the kick counts as the kicker's touch";
}

// Whatever puts the kicker back on the ball while he waits, the ball stays the director's: he neither
// gathers it nor, through the clip's shot, strikes it.
TEST_F(RestartTest, ACornerKickerOnTheBallLeavesItToTheDirector) {
  outOverGoalLine(*world_.localLine, &localNear_.gameObject());
  CoreGame& d = *world_.director;
  ASSERT_EQ(d.state, MatchState::CORNER_APUNTANDO);
  Player& kicker = *d.candidateTosaqueBanda->getComponent<Player>();
  const Vector3 ball = world_.ball->transform().position();
  // Puts him at the ball's x and z with his feet on the ground, undoing the one-unit gap the
  // set-up leaves.
  kicker.transform().setPosition({ball.x, 0.0f, ball.z});

  while (d.state != MatchState::CORNER_SACADO && world_.test.time().time() < 10.0) {
    world_.test.step();
    ASSERT_NE(world_.ball->owner.get(), &kicker.gameObject());
    ASSERT_EQ(kicker.state, PlayerState::SAQUE_CORNER);
  }
  // The loop also ends after 10 s, so the state is checked again to show that the kick was made.
  EXPECT_EQ(d.state, MatchState::CORNER_SACADO);
  EXPECT_FALSE(world_.body->isKinematic());
}

// The corner kicker: the nearest player to the ball among those not sent into the area for their role;
// the nearest of all when every one of them was.
struct KickerCase {
  const char* name;
  std::array<Player::TypePlayer, 3> roles;  // nearest the ball first
  // By index like `roles`. The empty braces in the table leave the three flags false.
  std::array<bool, 3> unselectable;
  // Index of the expected player, which is also his rank by distance from the ball.
  int kicker;
};

// Doesn't use RestartTest, because its four players would join the candidates; each case builds a
// world with three visitors.
class CornerKickerTest : public ::testing::TestWithParam<KickerCase> {};

TEST_P(CornerKickerTest, ChoosesTheKicker) {
  const KickerCase& c = GetParam();
  MatchWorld world;
  std::vector<Player*> team;
  for (int i = 0; i < 3; ++i) {
    // The ball lies at the origin and the three stand at z = 2, 5 and 8, so index 0 is the
    // nearest.
    team.push_back(&world.visitor("Visitor " + std::to_string(i), {0.0f, 0.0f, 2.0f + 3.0f * i}));
  }
  // Before the flags are set, because startStill marks each player as selectable again and would
  // wipe them.
  world.startStill();
  for (std::size_t i = 0; i < team.size(); ++i) {
    team[i]->type = c.roles[i];
    team[i]->temporallyUnselectable = c.unselectable[i];
  }
  // The role passed in is the one sent into the area, and so the one to pass over as long as
  // someone else can be chosen.
  EXPECT_EQ(world.director->searchCornerKicker(world.director->oponents, Player::TypePlayer::ATTACKER),
            &team[static_cast<std::size_t>(c.kicker)]->gameObject());
}

using Role = Player::TypePlayer;
// In the first case the striker at z = 2 is passed over for the defender at z = 5. In
// "SkipsTheUnselectable" the defender is out too, so the midfielder at z = 8 kicks. In the last
// the one selectable player is a striker, and he is taken rather than nobody.
INSTANTIATE_TEST_SUITE_P(
    Kickers, CornerKickerTest,
    ::testing::Values(
        KickerCase{"TheNearestNonStriker", {Role::ATTACKER, Role::DEFENDER, Role::MIDDLER}, {}, 1},
        KickerCase{"NoStrikerTheNearest", {Role::MIDDLER, Role::DEFENDER, Role::MIDDLER}, {}, 0},
        KickerCase{"AllStrikersTheNearest", {Role::ATTACKER, Role::ATTACKER, Role::ATTACKER}, {}, 0},
        KickerCase{
            "SkipsTheUnselectable", {Role::ATTACKER, Role::DEFENDER, Role::MIDDLER}, {false, true, false}, 2},
        KickerCase{"OnlyStrikersSelectable",
                   {Role::ATTACKER, Role::DEFENDER, Role::ATTACKER},
                   {true, true, false},
                   2}),
    [](const ::testing::TestParamInfo<KickerCase>& c) { return std::string(c.param.name); });

TEST_F(RestartTest, AComputerThrowInRightAfterAComputerCornerIsTakenAtOnce) {
  CoreGame& d = *world_.director;
  outOverGoalLine(*world_.localLine, &localFar_.gameObject());
  ASSERT_EQ(d.state, MatchState::CORNER_APUNTANDO);
  int aimingFrames = 0;
  // 500 frames are 10 s, far more than the wait needs; the limit just stops the loop if the state
  // doesn't change.
  while (d.state == MatchState::CORNER_APUNTANDO && aimingFrames < 500) {
    world_.test.step();
    ++aimingFrames;
  }
  // The countdown runs from 3.0 to 0.9, which takes 2.1 s or about 105 frames; two frames either
  // way are accepted.
  EXPECT_NEAR(aimingFrames * MatchWorld::kFrame, 3.0f - 0.9f, 2 * MatchWorld::kFrame);
  EXPECT_EQ(d.state, MatchState::CORNER_SACANDO);
  world_.test.step();
  EXPECT_EQ(d.state, MatchState::CORNER_SACANDO_2) << "no run-up for the computer";
  ASSERT_TRUE(backToOpenPlay(2.0f));
  // The corner leaves 0.1 s on the countdown that throw-ins share, and the second half of the test
  // builds on this remainder.
  EXPECT_FLOAT_EQ(d.timeToSaqueOponent, 0.1f);

  // The visitors may have been barred from selection during the corner; a negative time makes them
  // available for the throw-in at once.
  for (const auto& ref : d.oponents) ref->getComponent<Player>()->timeToBeSelectable = -1.0f;
  outOverTouchline(&localNear_.gameObject());
  ASSERT_EQ(d.state, MatchState::SAQUE_BANDA_APUNTANDO);
  // A single frame is enough: the countdown goes on from 0.1 instead of starting again at 3.
  world_.test.step();
  EXPECT_EQ(d.state, MatchState::SAQUE_BANDA_SACANDO) << "the countdown is already below 0.9";
}

TEST_F(RestartTest, TheGoalKickIsTakenFromTheSpotByTheKeeperWithAVaryingForce) {
  CoreGame& d = *world_.director;
  GoalKeeperr& keeper = *world_.visitingKeeper;
  const engine::Transform& spot = *world_.visitorsLine->punto_saque_puerta;
  // Away from home, every field player heads back while the keeper takes the kick.
  for (Player* p : {&localNear_, &localFar_, &visitorNear_, &visitorFar_}) {
    // Four units from home, so each of them has a way to go and can be seen in GO_ORIGIN.
    p->transform().setPosition(p->initialPosition + Vector3(0.0f, 0.0f, 4.0f));
  }
  outOverGoalLine(*world_.visitorsLine, &localFar_.gameObject());
  ASSERT_EQ(d.state, MatchState::SAQUE_PUERTA);
  world_.test.step();

  EXPECT_EQ(d.state, MatchState::SAQUE_PUERTA_CARRERILLA);
  EXPECT_EQ(keeper.state, KeeperState::SAQUE_PUERTA);
  EXPECT_EQ(world_.ball->transform().position(), spot.position());
  EXPECT_TRUE(world_.body->isKinematic());
  // The visitors' spot is at (3, 26) and looks toward -z, so one unit behind it is (3, 27). The
  // run-up goes along z, which is why the check of z is looser than the one of x.
  const Vector3 behind = spot.position() - spot.forward();
  EXPECT_NEAR(keeper.transform().position().x, behind.x, 1e-4f);
  EXPECT_NEAR(keeper.transform().position().z, behind.z, 0.05f);
  for (const Player* p : {&localNear_, &localFar_, &visitorNear_, &visitorFar_}) {
    EXPECT_EQ(p->state, PlayerState::GO_ORIGIN);
  }

  while (world_.body->isKinematic() && world_.test.time().time() < 20.0) world_.test.step();
  // The keeper's kick leaves later in the clip than the corner's: at least half of "shoot" has
  // played, against 0.3 there.
  EXPECT_GE(keeper.animation()->clip("shoot")->normalizedTime(), 0.5f);
  world_.test.step();
  const Vector3 v = world_.body->velocity();
  const Vector3 forward = keeper.transform().forward();
  ASSERT_TRUE(backToOpenPlay(2.0f));
  EXPECT_EQ(keeper.state, KeeperState::GO_ORIGIN_GOALKEEPER);

  // Without the upward part, so that the drawn forward force can be checked apart from the fixed
  // 3000 upward, which gives 7.5.
  const Vector3 flat(v.x, 0.0f, v.z);
  // With the fixture's ball of 8 kg a force of F over one 0.02 s step gives F / 400 units per second.
  EXPECT_GE(flat.magnitude(), 5000.0f / 400.0f - 0.5f);
  // The limits work out as 12.5 and 30 units per second, each widened by 0.5.
  EXPECT_LE(flat.magnitude(), 12000.0f / 400.0f + 0.5f);
  // A dot product of 0.999 allows about 2.6 degrees between the ball's path and the keeper's
  // facing.
  EXPECT_GT(Vector3::dot(flat.normalized(), forward), 0.999f);
  EXPECT_NEAR(v.y, 3000.0f / 400.0f, 0.5f);
}

TEST_F(RestartTest, TheGoalKickPowerIsDrawnAfreshEachTime) {
  float weakest = 1e9f;
  float strongest = 0.0f;
  for (int kick = 0; kick < 6; ++kick) {
    // Each round starts from open play, so the trigger handles the ball going out as it would in a
    // running match.
    world_.director->state = MatchState::PLAYING;
    outOverGoalLine(*world_.visitorsLine, &localFar_.gameObject());
    ASSERT_TRUE(world_.runUntil(MatchState::SAQUE_PUERTA_CARRERILLA, 0.1f));
    while (world_.body->isKinematic()) world_.test.step();
    world_.test.step();
    const Vector3 v = world_.body->velocity();
    ASSERT_TRUE(backToOpenPlay(2.0f));
    // The force upward is the same for each kick, so just the speed along the ground tells one
    // draw from another.
    const float speed = Vector3(v.x, 0.0f, v.z).magnitude();
    weakest = std::min(weakest, speed);
    strongest = std::max(strongest, speed);
  }
  EXPECT_GE(weakest, 5000.0f / 400.0f - 0.5f);
  EXPECT_LE(strongest, 12000.0f / 400.0f + 0.5f);
  // A gap of 3 units per second means forces at least 1200 apart. MatchWorld seeds the generator
  // with a fixed number, so the six draws repeat from run to run and the outcome doesn't depend on
  // luck.
  EXPECT_GT(strongest - weakest, 3.0f) << "a random power between 5000 and 12000";
}

}  // namespace
}  // namespace football_test
