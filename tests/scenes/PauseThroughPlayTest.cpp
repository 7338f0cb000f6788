#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "football/match/CoreGame.h"
#include "football/players/GoalKeeperr.h"
#include "football/players/Joystick_Script.h"
#include "football/players/Pass.h"
#include "football/players/Player.h"
#include "football/players/Shoott.h"
#include "tests/scenes/MatchRun.h"

namespace scenes_test {
namespace {

using football::GoalKeeperr;
using football::Player;

// Long enough for the computer to pass and to shoot.
constexpr double kWithin = 300.0;
// Fingers of the test's own taps, apart from those the computer's pilot uses.
constexpr int kPassFinger = 7;
constexpr int kShootFinger = 8;
// Past where a dive stops sliding.
constexpr float kDivePastSlide = 0.5f;

bool anyPlayerShooting(MatchRun& run) {
  for (auto* team : {&run.director().players, &run.director().oponents}) {
    for (const auto& object : *team) {
      if (object->getComponent<Player>()->GetState() == Player::Player_State::SHOOTING) return true;
    }
  }
  return false;
}

// Sends the visiting keeper into a dive and on past its slide, where every frame of it sets the time
// scale back to 1; open play rarely dives within a short test.
bool diveOnPastTheSlide(MatchRun& run) {
  auto* keeper = run.test.world().findWithTag("GoalKeeper_Opponent")->getComponent<GoalKeeperr>();
  const auto dive = GoalKeeperr::GoalKeeper_State::JUMP_LEFT;
  keeper->SetState(dive);
  engine::ClipPlayer& clips = *keeper->animation();
  clips.play(GoalKeeperr::clipFor(dive));
  clips.clip(GoalKeeperr::clipFor(dive))->setNormalizedTime(kDivePastSlide);
  run.test.step();
  return keeper->GetState() == dive;
}

engine::Vector2 centreOf(const football::OnScreenButton& button) {
  return football::Joystick_Script::layoutRect(button.pixelInset, static_cast<float>(engine::Screen::width()),
                                               static_cast<float>(engine::Screen::height()))
      .center();
}

struct Moment {
  const char* what;
  std::function<bool(MatchRun&)> reached;
};

// A pass in flight, a shot and a keeper's dive all write the time scale, and so do the player's taps on
// pass and shoot; none of it lifts the pause. Game time, the ball and the keepers stand still through
// it, and once it ends the match plays on.
TEST(PauseThroughPlay, APauseHoldsThroughAPassAShotAndADive) {
  MatchRun run(true, 3);
  const Moment moments[] = {
      {"a pass", [](MatchRun& r) { return r.ball().isPassing; }},
      {"a shot", [](MatchRun& r) { return anyPlayerShooting(r); }},
      {"a dive", [](MatchRun& r) { return diveOnPastTheSlide(r); }},
  };
  const engine::Vector2 pass = centreOf(*run.test.world().findObjectOfType<football::Pass>());
  const engine::Vector2 shoot = centreOf(*run.test.world().findObjectOfType<football::Shoott>());
  engine::Time& time = run.test.time();
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.what);
    ASSERT_TRUE(run.runUntil(kWithin, [&] { return moment.reached(run); }));
    time.setPaused(true);
    const double pausedAt = time.time();
    const engine::Vector3 ballAt = run.ball().transform().position();
    run.test.step(10);
    engine::ScriptedInput script;
    script.touchDown(kPassFinger, pass);
    script.touchUp(kPassFinger, pass);
    run.test.step(10);
    script.touchDown(kShootFinger, shoot);
    run.test.step(10);
    script.touchUp(kShootFinger, shoot);
    run.test.step(10);

    EXPECT_TRUE(time.isPaused());
    EXPECT_DOUBLE_EQ(time.time(), pausedAt);
    const engine::Vector3 ballNow = run.ball().transform().position();
    EXPECT_FLOAT_EQ(ballNow.x, ballAt.x);
    EXPECT_FLOAT_EQ(ballNow.z, ballAt.z);

    time.setPaused(false);
    run.test.step(3);
    EXPECT_GT(time.time(), pausedAt) << "the match plays on after the pause";
  }
}

}  // namespace
}  // namespace scenes_test
