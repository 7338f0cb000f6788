/*
 * Plays the penalty shoot-out with autoplay on and compares the match's counters, circles and
 * texts with a tally kept from its events. ShootOutRun sets the static match state, loads the
 * scene and subscribes to the events; the tests then step its world to the result, or a few frames
 * on, and look at what is there. Match counters, launch options, preferences and the chosen team
 * are shared by the whole process, so each run sets them before its scene loads, and takes back
 * its subscriptions and options when it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TestAdNetwork.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "football/menus/SelectTeamManager.h"
#include "penalty/GoalDetermine.h"
#include "penalty/GoalKeeper.h"
#include "penalty/GoalKeeperHorizontalFly.h"
#include "penalty/Shoot.h"
#include "penalty/SimpleMatchLogic.h"
#include "penalty/SwitchCamera.h"
#include "penalty/Tags.h"
#include "penalty/Wall.h"
#include "scenes/PenaltyShootOut.h"
#include "scenes/Scenes.h"
#include "shell/AdsManager.h"
#include "shell/SceneTable.h"
#include "tests/support/TestWorld.h"

namespace scenes_test {
namespace {

using penalty::SimpleMatchLogic;

// The shoot-out loaded through the scene list into a headless world, as `turfmark --scene
// 7.SimpleMatchLogic --autoplay` loads it, with the pilot swiping and keeping goal. It counts every
// kick's outcome as the match's events tell it.
class ShootOutRun {
 public:
  // `outcomes`: the kicks already played in a match that goes on, as a reloaded scene finds them.
  explicit ShootOutRun(std::uint64_t seed, int count = 0, std::vector<bool> outcomes = {}) {
    // Later checks compare coins with exact amounts, so none may remain from an earlier run.
    engine::PreferenceStore::global().deleteAll();
    engine::Random::global().seed(seed);
    // A win moves this index on, so each run has to start from 1 for the expected 2 to mean one
    // win.
    football::SelectTeamManager::myIndex = 1;
    SimpleMatchLogic::resetCounters();
    // Set after the reset, which would otherwise wipe them, and before the load, so that the scene
    // starts with them in place.
    SimpleMatchLogic::_count = count;
    SimpleMatchLogic::_outcomes = std::move(outcomes);
    shell::AdsManager::setNetwork(adverts);
    engine::Options options;
    options.autoplay = true;
    engine::setLaunchOptions(options);
    scenes::add(test.world().scenes(), shell::SceneTable::PenaltyShootOut, scenes::buildPenaltyShootOut);
    test.world().loadScene(shell::SceneTable::PenaltyShootOut.name);
    // Carries out the requested load at once, so the subscriptions below are in place before the
    // first step.
    test.world().applyPendingSceneLoad();
    shotToken_ = penalty::GoalDetermine::EventFinishShoot.subscribe([this](bool goal, penalty::Area) {
      // Relies on the count still being this kick's own index when the event arrives: 0, 2 and 4
      // are the player's kicks, 1, 3 and 5 the computer's.
      const bool playerKicked = SimpleMatchLogic::_count % 2 == 0;
      (playerKicked ? myGoals : aiGoals) += goal ? 1 : 0;
      // A miss is a save only if the keeper touched the ball; a touched ball that still goes in is
      // on target but no save, and an untouched miss is neither.
      if (playerKicked && !goal && keeperTouched_) ++saves;
      if (playerKicked && (goal || keeperTouched_)) ++onTarget;
    });
    kickToken_ = penalty::Shoot::EventShoot.subscribe([this] {
      // Cleared at each kick, or a touch from the kick before would turn a plain miss into a save.
      keeperTouched_ = false;
      const penalty::Wall* wall = penalty::Wall::share.get();
      if (wall && wall->IsWall()) wallKicks.push_back(SimpleMatchLogic::_count);
    });
    // Counts contact events, so one ball can add more than one.
    contactToken_ = penalty::Shoot::EventOnContactEnter.subscribe([this](const engine::Contact& contact) {
      const engine::GameObject* other = contact.gameObject.get();
      if (other && other->compareTag(penalty::kTagWall)) ++wallTouches;
    });
    touchToken_ = penalty::GoalKeeper::EventBallHitGK.subscribe([this] { keeperTouched_ = true; });
  }
  // The callbacks hold a pointer to this run while the events are static and outlive it, so a
  // subscription left behind would call into a destroyed object once the next run kicks.
  ~ShootOutRun() {
    penalty::GoalDetermine::EventFinishShoot.unsubscribe(shotToken_);
    penalty::Shoot::EventShoot.unsubscribe(kickToken_);
    penalty::GoalKeeper::EventBallHitGK.unsubscribe(touchToken_);
    penalty::Shoot::EventOnContactEnter.unsubscribe(contactToken_);
    engine::setLaunchOptions(engine::Options{});
  }

  // Plays until the result panel shows, or for at most `seconds`.
  bool playToTheEnd(double seconds) {
    // Looks for the panel after each half second, so a limit of 120 gives at most 240 looks; false
    // means the time ran out.
    for (double t = 0.0; t < seconds; t += 0.5) {
      test.stepRealSeconds(0.5);
      if (logic() && logic()->panelResult && logic()->panelResult->activeSelf()) return true;
    }
    return false;
  }
  SimpleMatchLogic* logic() { return test.world().findObjectOfType<SimpleMatchLogic>(); }
  int greenCircles(bool mine) {
    int green = 0;
    for (const auto& circle : mine ? logic()->mycircles : logic()->EnemyCircles) {
      // A circle whose red and green are equal, such as a white one, is not counted as green.
      const engine::Color c = circle->getComponent<engine::Image>()->color();
      green += c.g > c.r ? 1 : 0;
    }
    return green;
  }

  // Declared before the world, so it already exists when the constructor body hands it over, and
  // this reference is released after the world is gone.
  std::shared_ptr<engine::TestAdNetwork> adverts = std::make_shared<engine::TestAdNetwork>();
  testing_support::TestWorld test;
  int myGoals = 0;
  int aiGoals = 0;
  int onTarget = 0;
  int saves = 0;
  // The kicks (by the match's count) taken against a wall, and the balls that met it.
  std::vector<int> wallKicks;
  int wallTouches = 0;

 private:
  bool keeperTouched_ = false;
  engine::SubscriptionToken shotToken_ = 0;
  engine::SubscriptionToken kickToken_ = 0;
  engine::SubscriptionToken touchToken_ = 0;
  engine::SubscriptionToken contactToken_ = 0;
};

TEST(ShootOutAutoplayTest, AutoplayedShootOutsReachTheirResultWithTheGoalsTheCirclesShow) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    ShootOutRun run(seed);
    ASSERT_TRUE(run.playToTheEnd(120.0)) << "seed " << seed;
    SimpleMatchLogic* logic = run.logic();
    EXPECT_EQ(SimpleMatchLogic::_count, 10) << seed;
    EXPECT_EQ(SimpleMatchLogic::MyGoal, run.myGoals) << seed;
    EXPECT_EQ(SimpleMatchLogic::AiGoal, run.aiGoals) << seed;
    EXPECT_EQ(run.greenCircles(true), run.myGoals) << seed;
    EXPECT_EQ(run.greenCircles(false), run.aiGoals) << seed;
    const bool won = run.myGoals > run.aiGoals;
    // Equal scores fall through to the last case: 3 to 3 gives "Duel", which below earns no coins
    // and leaves the team index at 1.
    const std::string expected = won ? "You Won" : run.myGoals < run.aiGoals ? "You Lose" : "Duel";
    EXPECT_EQ(logic->textResult->text(), expected) << seed;
    EXPECT_EQ(engine::PreferenceStore::global().getInt("coins"), won ? 250 : 0) << seed;
    EXPECT_EQ(football::SelectTeamManager::myIndex, won ? 2 : 1) << seed;
  }
}

TEST(ShootOutAutoplayTest, RoundsTwoAndFourAreKickedOverAWallThatStopsTheBallsThatMeetIt) {
  int touches = 0;
  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    ShootOutRun run(seed);
    ASSERT_TRUE(run.playToTheEnd(120.0)) << "seed " << seed;
    // A round is two kicks, so counts 2 and 3 make round two, and 6 and 7 make round four.
    EXPECT_EQ(run.wallKicks, (std::vector<int>{2, 3, 6, 7})) << seed;
    // Summed over the seeds, because a single match may pass without a ball meeting the wall.
    touches += run.wallTouches;
  }
  EXPECT_GT(touches, 0);
}

TEST(ShootOutAutoplayTest, AMatchGoingOnInAReloadedSceneKeepsTheWallOfItsRound) {
  for (const int count : {2, 4, 6}) {
    ShootOutRun run(5, count);
    run.test.step();
    const penalty::Wall* wall = penalty::Wall::share.get();
    ASSERT_NE(wall, nullptr);
    // Counts 2, 4 and 6 open rounds two, three and four; round three has no wall.
    const bool wallRound = count != 4;
    EXPECT_EQ(wall->IsWall(), wallRound) << count;
    const engine::Vector3 ball = penalty::Shoot::share->transform().position();
    // The number of figures follows from the ball's angle, so it is worked out from where the ball
    // lies now; without a wall the list must be empty and the loop below checks nothing.
    EXPECT_EQ(wall->_bodies.size(), wallRound ? penalty::Wall::figuresFor(penalty::Wall::angleOf(ball)) : 0u);
    for (const auto& figure : wall->_bodies) {
      EXPECT_TRUE(figure->activeInHierarchy()) << count;
      EXPECT_NEAR(figure->transform().position().z, ball.z + penalty::Wall::kDistanceFromBall, 1e-3f);
    }
  }
}

TEST(ShootOutAutoplayTest, AMatchGoingOnInAReloadedSceneShowsItsRoundItsCirclesAndWhoseTurnItIs) {
  struct Case {
    std::vector<bool> outcomes;
    int greenMine;
    int greenTheirs;
  };
  // Even places are the player's kicks. In the first case places 0 and 2 are goals and place 1 a
  // miss: 2 green for the player, 0 for the computer, 1 red. The second gives 1, 2 and 3 red.
  const Case cases[] = {{{true, false, true}, 2, 0}, {{false, true, true, true, false, false}, 1, 2}};
  for (const Case& c : cases) {
    const int count = static_cast<int>(c.outcomes.size());
    ShootOutRun run(5, count, c.outcomes);
    run.test.step();
    SimpleMatchLogic* logic = run.logic();
    ASSERT_NE(logic, nullptr);
    // Whole division gives the round: 3 kicks played make 3 / 2 + 1 = 2, and 6 make 4.
    EXPECT_EQ(logic->textCountTurn->text(), std::to_string(count / 2 + 1)) << count;
    EXPECT_EQ(run.greenCircles(true), c.greenMine) << count;
    EXPECT_EQ(run.greenCircles(false), c.greenTheirs) << count;
    int red = 0;
    for (const auto* circles : {&logic->mycircles, &logic->EnemyCircles}) {
      for (const auto& circle : *circles) {
        const engine::Color colour = circle->getComponent<engine::Image>()->color();
        // The margin leaves out circles with nearly equal red and green, so the sum can match the
        // number of missed kicks.
        red += colour.r > colour.g + 0.3f ? 1 : 0;
      }
    }
    EXPECT_EQ(red, count - c.greenMine - c.greenTheirs) << count;
    // The computer kicks on an odd count: the player keeps goal, seen from behind him, and sees the
    // shot through him.
    const bool playerKicks = count % 2 == 0;
    EXPECT_EQ(penalty::GoalKeeperHorizontalFly::share->IsAIControl(), playerKicks) << count;
    ASSERT_NE(penalty::SwitchCamera::share.get(), nullptr);
    EXPECT_EQ(penalty::SwitchCamera::share->IsFront(), playerKicks) << count;
    const engine::GameObject* keeper = run.test.world().find("Goalkeeper");
    ASSERT_NE(keeper, nullptr);
    int seeThrough = 0;
    int parts = 0;
    for (const auto* part : keeper->getComponentsInChildren<engine::MeshRenderer>()) {
      ++parts;
      seeThrough += part->sharedMaterial()->color().a < 1.0f ? 1 : 0;
    }
    // Without this, a keeper with no parts found would pass the next check with 0 equal to 0.
    ASSERT_GT(parts, 8);
    EXPECT_EQ(seeThrough, playerKicks ? 0 : parts) << count;
  }
}

TEST(ShootOutAutoplayTest, ABallStruckAtTheWallBouncesOffItsFigures) {
  // Count 2 opens round two, which has a wall.
  ShootOutRun run(6, 2);
  run.test.step();
  const penalty::Wall* wall = penalty::Wall::share.get();
  ASSERT_TRUE(wall && wall->IsWall() && !wall->_bodies.empty());
  engine::Rigidbody& ball = *penalty::Shoot::share->_ball;
  const engine::Vector3 figure = wall->_bodies[wall->_bodies.size() / 2]->transform().position();
  const engine::Vector3 from = ball.transform().position();
  const engine::Vector3 chest(figure.x, 1.2f, figure.z);
  // Aims at the middle figure at a height of 1.2 with speed 24 along that line, plus 3 upwards.
  ball.setVelocity((chest - from).normalized() * 24.0f + engine::Vector3(0.0f, 3.0f, 0.0f));
  float farthest = from.z;
  for (int frame = 0; frame < 45; ++frame) {
    run.test.step();
    // Keeps the greatest depth over the frames, since a ball that went through and came back would
    // look right if read at the end alone.
    farthest = std::max(farthest, ball.transform().position().z);
  }
  EXPECT_GE(run.wallTouches, 1);
  EXPECT_LT(farthest, figure.z);
  EXPECT_LT(ball.velocity().z, 0.0f);
}

TEST(ShootOutAutoplayTest, TheComputerKeeperSavesSomeButNotMostOfThePilotsShotsOnTarget) {
  int onTarget = 0;
  int saves = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    ShootOutRun run(seed);
    ASSERT_TRUE(run.playToTheEnd(120.0)) << "seed " << seed;
    onTarget += run.onTarget;
    saves += run.saves;
  }
  std::printf("computer keeper: %d saves of %d shots on target\n", saves, onTarget);
  // With no shots both bounds below would hold as 0 against 0.
  ASSERT_GT(onTarget, 40);
  // The keeper saves about one shot on target in four or five (62 of 280 over seeds 1 to 60, 46 of 186
  // over 21 to 60); twenty matches give about 95 shots, whose share of saves spreads by some four points
  // either way (16 of 94 over these seeds). The band catches a keeper who saves nothing or everything.
  EXPECT_GE(saves * 100, onTarget * 12);
  EXPECT_LE(saves * 100, onTarget * 50);
}

TEST(ShootOutAutoplayTest, ARestartAfterAFinishedMatchStartsANewOneAndPaysNoSecondReward) {
  ShootOutRun run(4);
  ASSERT_TRUE(run.playToTheEnd(120.0));
  // Read after the first match has ended, so the comparison holds whether or not that match paid.
  const int coins = engine::PreferenceStore::global().getInt("coins");
  engine::GameObject* again = run.test.world().find("Play again");
  ASSERT_NE(again, nullptr);
  again->getComponent<engine::Button>()->onClick.raise();
  run.test.step(3);
  EXPECT_EQ(SimpleMatchLogic::_count, 0);
  EXPECT_EQ(SimpleMatchLogic::MyGoal, 0);
  EXPECT_EQ(engine::PreferenceStore::global().getInt("coins"), coins);
  // Looks the match logic up afresh instead of using a pointer from before the restart.
  EXPECT_FALSE(run.logic()->panelResult->activeSelf());
}

}  // namespace
}  // namespace scenes_test
