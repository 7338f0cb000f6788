/*
 * Checks how a shot is decided: goal or miss, in which area, and how soon. Each test places the
 * ball, raises the shoot event to start the watch and steps the world, while Watched records what
 * the static finish event reports. Some tests put the ball straight into the goal to probe exact
 * limits; others let physics carry it to a post or let the miss timers run out.
 */
#include "penalty/GoalDetermine.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "penalty/Pole.h"
#include "tests/penalty/ShootOutWorld.h"

namespace penalty_test {
namespace {

using penalty::Area;

// Goal detection with a shot on its way; records the decision.
struct Watched {
  // The world is only borrowed, so it must be declared before the watcher and outlive it.
  explicit Watched(ShootOutWorld& world) : w(world) {
    token = penalty::GoalDetermine::EventFinishShoot.subscribe([this](bool isGoal, Area area) {
      decisions += 1;
      decision = std::pair(isGoal, area);
    });
  }
  // The event is static and its handler holds this object's address; a handler left behind would
  // also write to a dead watcher when the next case raises the event.
  ~Watched() { penalty::GoalDetermine::EventFinishShoot.unsubscribe(token); }
  // Body and transform are both moved, so that they agree before the next physics step. The shoot
  // event comes last, when the ball already has its place and speed.
  void start(Vector3 from, Vector3 velocity) {
    w.ball().setPosition(from);
    w.ball().transform().setPosition(from);
    w.launch(velocity);
    penalty::Shoot::EventShoot.raise();
  }
  ShootOutWorld& w;
  std::optional<std::pair<bool, Area>> decision;
  int decisions = 0;
  engine::SubscriptionToken token = 0;
};

TEST(GoalDetermineTest, AGoalNeedsTheBallStrictlyInsideTheMouth) {
  struct Case {
    Vector3 at;
    bool goal;
  };
  // The mouth is open between x = -3.66 and 3.66 and between y = 0 and 2.44, with the limits
  // themselves outside. The last case is within both but too deep behind the line.
  const Case cases[] = {
      {{0.0f, 1.0f, 0.5f}, true},    {{3.65f, 2.43f, 0.01f}, true}, {{3.66f, 1.0f, 0.5f}, false},
      {{-3.66f, 1.0f, 0.5f}, false}, {{1.0f, 0.0f, 0.5f}, false},   {{1.0f, 2.44f, 0.5f}, false},
      {{1.0f, 1.0f, 2.5f}, false},
  };
  for (const Case& c : cases) {
    ShootOutWorld w;
    // Held exactly where it is put, outside the turned shot frame: the boundaries are exact.
    w.ball().transform().setParent(nullptr);
    w.ball().setKinematic(true);
    Watched watched(w);
    // The watch starts with the ball in front of the line; only then is it put at the point under
    // test.
    watched.start(Vector3(c.at.x, c.at.y, -5.0f), Vector3::zero());
    w.ball().setPosition(c.at);
    w.ball().transform().setPosition(c.at);
    w.step();
    if (c.goal) {
      ASSERT_TRUE(watched.decision) << c.at.x << ", " << c.at.y << ", " << c.at.z;
      EXPECT_TRUE(watched.decision->first);
      EXPECT_EQ(watched.decision->second, Area::Normal);
    } else {
      EXPECT_FALSE(watched.decision) << c.at.x << ", " << c.at.y << ", " << c.at.z;
      // A ball wide of or over the goal is a miss after more than a second past the line.
      w.stepSeconds(1.1);
      ASSERT_TRUE(watched.decision);
      EXPECT_FALSE(watched.decision->first);
      EXPECT_EQ(watched.decision->second, Area::None);
    }
    EXPECT_EQ(watched.decisions, 1);
  }
}

TEST(GoalDetermineTest, AGoalGoesToTheFirstZoneHoldingTheBall) {
  ShootOutWorld w;
  // A zone is a cube scaled to the wanted size, so its renderer covers the centre plus or minus
  // half the size: Top spans x from -3.65 to 3.65 and y from 1.95 to 2.45.
  auto zone = [&](const char* name, Vector3 centre, Vector3 size) {
    engine::GameObject& object = w.test.create(name);
    object.transform().setPosition(centre);
    object.transform().setLocalScale(size);
    object.addComponent<engine::MeshFilter>(engine::Mesh::cube());
    return &object.addComponent<engine::MeshRenderer>();
  };
  w.goal->_areaTop = zone("Top", Vector3(0.0f, 2.2f, 0.5f), Vector3(7.3f, 0.5f, 1.0f));
  w.goal->_areaCornerLeft = zone("Corner left", Vector3(-3.2f, 2.2f, 0.5f), Vector3(0.9f, 0.5f, 1.0f));
  w.goal->_areaLeft = zone("Left", Vector3(-3.2f, 1.0f, 0.5f), Vector3(0.9f, 2.0f, 1.0f));
  struct Case {
    Vector3 at;
    Area area;
  };
  // The second point lies in both Top and Corner left, and Top wins because it is asked first. The
  // last lies in no zone and counts as Normal.
  const Case cases[] = {{{0.0f, 2.3f, 0.3f}, Area::Top},
                        {{-3.3f, 2.3f, 0.3f}, Area::Top},
                        {{-3.3f, 1.0f, 0.3f}, Area::Left},
                        {{0.5f, 0.8f, 0.3f}, Area::Normal}};
  for (const Case& c : cases) {
    Watched watched(w);
    watched.start(Vector3(c.at.x, c.at.y, -4.0f), Vector3::zero());
    w.ball().setPosition(c.at);
    w.ball().transform().setPosition(c.at);
    w.step();
    ASSERT_TRUE(watched.decision);
    EXPECT_EQ(watched.decision->second, c.area) << c.at.x << ", " << c.at.y;
  }
  // One world serves all four cases, so its goal count adds up across them.
  EXPECT_EQ(w.goal->totalGoals, 4);
}

TEST(GoalDetermineTest, AGoalOffAPostIsTheHighScoreCornerShownWhereThePostWasHit) {
  // The post's own label changes between the passes, but its place and the expected area do not.
  for (const Area post : {Area::Left, Area::Right}) {
    ShootOutWorld w({.gravity = false});
    engine::GameObject& pole = w.test.create("Post");
    pole.transform().setPosition(Vector3(3.66f, 1.2f, 0.0f));
    pole.addComponent<engine::CapsuleCollider>(0.06f, 2.44f);
    pole.addComponent<penalty::Pole>(post);
    engine::GameObject& icon = w.test.create("Goal icon");
    w.goal->_templateGoalSuccess = &icon;
    Watched watched(w);
    // Glancing off the inside of the post into the net.
    watched.start(Vector3(3.3f, 1.2f, -3.0f), Vector3(2.0f, 0.0f, 20.0f));
    for (int i = 0; i < 60 && !watched.decision; ++i) w.step();
    ASSERT_TRUE(watched.decision);
    EXPECT_TRUE(watched.decision->first);
    EXPECT_EQ(watched.decision->second, Area::CornerLeft);
    // The icon marks the point of contact on the inner face, not the post's centre.
    EXPECT_NEAR(icon.transform().position().x, 3.6f, 0.1f);
  }
}

TEST(GoalDetermineTest, TheMissTimersDecideAfterMoreThanASecond) {
  struct Case {
    const char* what;
    Vector3 from;
    Vector3 velocity;
    double decidedBy;  // seconds; 0 for never within three seconds
  };
  // The last ball starts far enough back to be still short of the line at the end: about 59 of its
  // 80 units are covered in 2.95 s.
  const Case cases[] = {
      {"rolling slowly at the side", {6.0f, 0.11f, -8.0f}, {0.0f, 0.0f, 0.5f}, 1.1},
      {"stopped in front", {0.0f, 0.11f, -8.0f}, {0.0f, 0.0f, 0.0f}, 1.1},
      {"drifting wide", {10.5f, 1.0f, -20.0f}, {3.0f, 0.0f, 1.5f}, 1.1},
      {"fast within the tolerance", {9.0f, 1.0f, -80.0f}, {0.0f, 0.0f, 20.0f}, 0.0},
  };
  for (const Case& c : cases) {
    ShootOutWorld w;
    // One physics step a frame, so the ball moves every frame the timers count.
    w.test.setFrameSeconds(0.02);
    Watched watched(w);
    watched.start(c.from, c.velocity);
    w.stepSeconds(0.95);
    EXPECT_FALSE(watched.decision) << c.what;
    // Brings the total to 1.2 s for the cases that must be decided, and to 2.95 s for the one that
    // must not.
    w.stepSeconds(c.decidedBy > 0.0 ? c.decidedBy - 0.95 + 0.1 : 2.0);
    if (c.decidedBy > 0.0) {
      ASSERT_TRUE(watched.decision) << c.what;
      EXPECT_FALSE(watched.decision->first) << c.what;
    } else {
      EXPECT_FALSE(watched.decision) << c.what;
    }
  }
}

TEST(GoalDetermineTest, AResetDropsAnUndecidedShotSilently) {
  ShootOutWorld w;
  Watched watched(w);
  watched.start(Vector3(0.0f, 0.11f, -8.0f), Vector3::zero());
  w.goal->reset();
  // The same resting ball is called a miss after little more than a second when no reset comes, so
  // two seconds would show a timer still running.
  w.stepSeconds(2.0);
  EXPECT_FALSE(watched.decision);
}

}  // namespace
}  // namespace penalty_test
