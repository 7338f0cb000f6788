/*
 * Checks the rules by which the keeper picks a catch, a dive and a sideways speed, calling them as
 * static functions on plain numbers, with no world, physics or clips running. Tables of inputs sit
 * on and just beside each threshold, so a changed limit or a strict comparison turned loose shows
 * up as a failing row.
 */
#include <gtest/gtest.h>

#include <optional>

#include "football/players/GoalKeeperJumper.h"
#include "football/players/GoalKeeperr.h"

namespace football_test {
namespace {

using engine::Vector3;
using football::CoreGame;
using football::GoalKeeperJumper;
using football::GoalKeeperr;
using KeeperState = GoalKeeperr::GoalKeeper_State;
using Difficulty = CoreGame::LevelOfDifficulty;

// Low below 0.35, middle above 0.34 (the middle wins where they overlap), high above 1.3; a ball at
// exactly 1.3 is no catch at all.
TEST(KeeperCatchHeight, SplitsLowMiddleAndHighAtTheirEdges) {
  struct Case {
    float height;
    std::optional<KeeperState> caught;
  };
  // 0.34 is not above the middle band's lower edge, so it stays low, while 0.341 and 0.345 satisfy
  // both bands and go to the middle.
  const Case cases[] = {
      {-0.2f, KeeperState::GET_BALL_DOWN},
      {0.0f, KeeperState::GET_BALL_DOWN},
      {0.34f, KeeperState::GET_BALL_DOWN},
      {0.341f, KeeperState::GET_BALL},
      {0.345f, KeeperState::GET_BALL},
      {0.35f, KeeperState::GET_BALL},
      {0.9f, KeeperState::GET_BALL},
      {1.299f, KeeperState::GET_BALL},
      {1.3f, std::nullopt},
      {1.301f, KeeperState::GET_BALL_UP},
      {2.1f, KeeperState::GET_BALL_UP},
  };
  for (const Case& c : cases) EXPECT_EQ(GoalKeeperr::catchFor(c.height), c.caught) << "height " << c.height;
  EXPECT_EQ(GoalKeeperr::clipFor(KeeperState::GET_BALL_DOWN), "gk_save_down");
  EXPECT_EQ(GoalKeeperr::clipFor(KeeperState::GET_BALL), "gk_save");
  EXPECT_EQ(GoalKeeperr::clipFor(KeeperState::GET_BALL_UP), "gk_save_up");
}

// Only a ball faster than 6 that will pass more than 0.4 to one side starts a dive: low under 1 unit
// of predicted height, high from 1 up.
TEST(KeeperDive, GoesBySpeedAndSide) {
  struct Case {
    Vector3 p;
    float speed;
    std::optional<KeeperState> dive;
  };
  // The sign of x picks the side, negative being left. Both limits are strict: a speed of exactly
  // 6 and an offset of exactly 0.4 give no dive, whereas 0.41 at speed 25 does.
  const Case cases[] = {
      {{-1.0f, 0.5f, 1.0f}, 5.0f, std::nullopt},
      {{-1.0f, 0.5f, 1.0f}, 6.0f, std::nullopt},
      {{-1.0f, 0.5f, 1.0f}, 7.0f, KeeperState::JUMP_LEFT_RASO},
      {{-1.0f, 1.0f, 1.0f}, 7.0f, KeeperState::JUMP_LEFT},
      {{-1.0f, 1.8f, 1.0f}, 25.0f, KeeperState::JUMP_LEFT},
      {{1.0f, 0.99f, 1.0f}, 7.0f, KeeperState::JUMP_RIGHT_RASO},
      {{1.0f, 1.5f, 1.0f}, 7.0f, KeeperState::JUMP_RIGHT},
      {{0.0f, 1.0f, 1.0f}, 25.0f, std::nullopt},
      {{0.4f, 1.0f, 1.0f}, 25.0f, std::nullopt},
      {{-0.4f, 0.2f, 1.0f}, 25.0f, std::nullopt},
      {{0.41f, 0.2f, 1.0f}, 25.0f, KeeperState::JUMP_RIGHT_RASO},
      {{-0.41f, 0.2f, 1.0f}, 25.0f, KeeperState::JUMP_LEFT_RASO},
  };
  for (const Case& c : cases) {
    // Both flags are false here, so position and speed alone decide.
    EXPECT_EQ(GoalKeeperJumper::diveFor(c.p, c.speed, false, false), c.dive)
        << "p (" << c.p.x << ", " << c.p.y << ") speed " << c.speed;
  }
}

TEST(KeeperDive, NeverStartsWhileDivingOrWhenSomebodyHasTheBall) {
  // With both flags false this ball would bring a low dive to the left, so an empty result can
  // come only from the flag that is set.
  const Vector3 wide{-2.0f, 0.5f, 1.0f};
  EXPECT_EQ(GoalKeeperJumper::diveFor(wide, 20.0f, true, false), std::nullopt);
  EXPECT_EQ(GoalKeeperJumper::diveFor(wide, 20.0f, false, true), std::nullopt);
}

// Twice the predicted distance, capped by the difficulty: 1 easy, 2 medium, 1.1 hard.
TEST(KeeperDive, SidewaysSpeedIsCappedByDifficulty) {
  struct Case {
    Vector3 p;
    Difficulty difficulty;
    float speed;
  };
  // The distance is the full length of p, not just its x. (3, 4, 0) has length 5, doubled to 10
  // and cut by every cap; 0.7 along z doubles to 1.4, which passes under medium's 2 but is cut to
  // 1.1 on hard.
  const Case cases[] = {
      {{0.3f, 0.0f, 0.0f}, Difficulty::EASY, 0.6f},   {{0.3f, 0.0f, 0.0f}, Difficulty::MEDIUM, 0.6f},
      {{0.3f, 0.0f, 0.0f}, Difficulty::HARD, 0.6f},   {{3.0f, 4.0f, 0.0f}, Difficulty::EASY, 1.0f},
      {{3.0f, 4.0f, 0.0f}, Difficulty::MEDIUM, 2.0f}, {{3.0f, 4.0f, 0.0f}, Difficulty::HARD, 1.1f},
      {{0.0f, 0.0f, 0.7f}, Difficulty::MEDIUM, 1.4f}, {{0.0f, 0.0f, 0.7f}, Difficulty::HARD, 1.1f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(GoalKeeperJumper::diveSpeedFor(c.p, c.difficulty), c.speed)
        << "difficulty " << static_cast<int>(c.difficulty) << " |p| " << c.p.magnitude();
  }
}

}  // namespace
}  // namespace football_test
