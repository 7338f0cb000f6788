#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "art/football/PitchDimensions.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/internal/LabelCache.h"
#include "football/match/CoreGame.h"
#include "football/match/MatchPrompts.h"
#include "tests/scenes/MatchRun.h"

namespace scenes_test {
namespace {

using D = art::PitchDimensions;
using engine::Vector3;
using State = football::CoreGame::InGameState;

// A restart is set up two seconds after the ball goes out, and taken within a few more.
constexpr double kRestartTaken = 8.0;
constexpr float kBallRadius = 0.11f;

struct ThrowIn {
  const char* name;
  bool localThrows;
  Vector3 out;
};

// A ball this close to a player's middle, below head height, is at his body (the body is a capsule
// of radius 0.35; the ball's radius is 0.11).
constexpr float kAtBody = 0.5f;
constexpr float kHeadHeight = 1.9f;
// A throw from above the head leaves the hands at about 10 units/s and comes down 6 to 9 units away.
constexpr float kThrowSpeedAtLeast = 8.0f;
constexpr float kThrowCarriesAtLeast = 5.0f;

struct ThrowResult {
  float speed = 0.0f;              // the ball's speed as it leaves the hands
  float carried = 0.0f;            // how far from the thrower it first comes down
  bool landedInPlay = false;       // it first comes down inside the lines
  bool throwerHadIt = false;       // the thrower held it again before anyone else came to it
  std::string reached = "nobody";  // the tag of the first player it comes to after the thrower
};

// A throw-in from the ball going out to the first player it comes to after the thrower, whether he
// gathers it or it bounces off him.
ThrowResult takeThrowIn(const ThrowIn& throwIn, std::uint64_t seed) {
  // The human's throw waits for the pass button, which the autoplay pilot presses.
  MatchRun run(throwIn.localThrows, seed);
  run.startOpenPlay();
  football::CoreGame& director = run.director();
  engine::GameObject& toucher = throwIn.localThrows ? run.visitor(0) : run.local(0);
  director.lastTouched = &toucher;
  run.putBall(throwIn.out);
  ThrowResult result;
  if (!run.runUntil(kRestartTaken, [&] { return director.state == State::SAQUE_BANDA_SACANDO; })) {
    result.reached = "the throw-in was not taken";
    return result;
  }
  const engine::GameObject* thrower = director.candidateTosaqueBanda.get();
  const Vector3 from = thrower->transform().position();
  bool wentUp = false;
  bool landed = false;
  const engine::GameObject* reached = nullptr;
  run.runUntil(6.0, [&] {
    const Vector3 ball = run.ball().transform().position();
    result.speed = std::max(result.speed, run.ballBody().velocity().magnitude());
    result.throwerHadIt = result.throwerHadIt || run.ball().owner.get() == thrower;
    wentUp = wentUp || ball.y > 1.0f;
    if (wentUp && !landed && ball.y < kBallRadius + 0.05f) {
      landed = true;
      result.carried = Vector3(ball.x - from.x, 0.0f, ball.z - from.z).magnitude();
      result.landedInPlay = std::fabs(ball.x) < D::kHalfWidth && std::fabs(ball.z) < D::kHalfLength;
    }
    for (const auto* team : {&director.players, &director.oponents}) {
      for (const auto& object : *team) {
        const Vector3 body = object->transform().position();
        const float apart = Vector3(ball.x - body.x, 0.0f, ball.z - body.z).magnitude();
        if (object.get() != thrower && apart < kAtBody && ball.y < kHeadHeight) reached = object.get();
      }
    }
    return reached != nullptr && landed;
  });
  if (reached) result.reached = reached->tag();
  return result;
}

// Every throw flies from the thrower's hands on the release alone, lands in play and is never taken
// back by the thrower; most reach a team-mate (one screened by an opponent on the line does not).
TEST(Restarts, AThrowInFliesFromTheHandsAndMostReachATeamMate) {
  const ThrowIn throwIns[] = {
      {"visitors, west touchline at halfway", false, {-D::kHalfWidth - 0.3f, kBallRadius, 0.0f}},
      {"visitors, east touchline in their half", false, {D::kHalfWidth + 0.3f, kBallRadius, -12.0f}},
      {"visitors, west touchline in the home half", false, {-D::kHalfWidth - 0.3f, kBallRadius, 14.0f}},
      {"home side, east touchline at halfway", true, {D::kHalfWidth + 0.3f, kBallRadius, 2.0f}},
      {"home side, west touchline in their half", true, {-D::kHalfWidth - 0.3f, kBallRadius, 12.0f}},
  };
  int toTeamMate = 0;
  for (const ThrowIn& throwIn : throwIns) {
    SCOPED_TRACE(throwIn.name);
    const ThrowResult result = takeThrowIn(throwIn, 3);
    EXPECT_GT(result.speed, kThrowSpeedAtLeast);
    EXPECT_GT(result.carried, kThrowCarriesAtLeast);
    EXPECT_TRUE(result.landedInPlay);
    EXPECT_FALSE(result.throwerHadIt);
    if (result.reached == (throwIn.localThrows ? "PlayerTeam1" : "OponentTeam")) ++toTeamMate;
  }
  EXPECT_GE(toTeamMate, 3);
}

// Draws the match prompts' overlay and checks the aim's dots come before the prompt's panel (the
// largest plain quad), so the panel covers any that run behind it.
void expectAimDrawnUnderThePrompt(MatchRun& run) {
  auto* prompts = run.test.world().findObjectOfType<football::MatchPrompts>();
  ASSERT_NE(prompts, nullptr);
  engine::ScreenDrawList list;
  engine::LabelCache labels;
  engine::Overlay overlay(
      list, labels,
      {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
  prompts->onOverlay(overlay);
  const auto area = [](const engine::ScreenDrawList::Command& quad) {
    return (quad.corners[2].x - quad.corners[0].x) * (quad.corners[2].y - quad.corners[0].y);
  };
  const auto& quads = list.commands();
  std::size_t panel = quads.size();
  std::size_t lastDot = 0;
  int dots = 0;
  for (std::size_t i = 0; i < quads.size(); ++i) {
    if (quads[i].texture) continue;
    if (panel == quads.size() || area(quads[i]) > area(quads[panel])) panel = i;
  }
  ASSERT_LT(panel, quads.size()) << "the prompt has a panel";
  for (std::size_t i = 0; i < quads.size(); ++i) {
    if (quads[i].texture || i == panel) continue;
    ++dots;
    lastDot = i;
  }
  ASSERT_GT(dots, 0) << "the aim is marked";
  EXPECT_LT(lastDot, panel) << "an aim dot drawn over the prompt's panel";
}

// The human's throw-in waits for pass with a prompt across the upper middle of the screen and the stick
// and buttons along the bottom: on either touchline the camera frames the thrower between them, and the
// dots of his aim go under the prompt's panel, never over its text.
TEST(Restarts, TheHumansThrowInFramesTheThrowerBetweenThePromptAndTheControls) {
  const ThrowIn throwIns[] = {
      {"the touchline on the camera's side", true, {-D::kHalfWidth - 0.3f, kBallRadius, 6.0f}},
      {"the far touchline", true, {D::kHalfWidth + 0.3f, kBallRadius, -6.0f}},
  };
  for (const ThrowIn& throwIn : throwIns) {
    SCOPED_TRACE(throwIn.name);
    MatchRun run(false);
    run.startOpenPlay();
    football::CoreGame& director = run.director();
    director.lastTouched = &run.visitor(0);
    run.putBall(throwIn.out);
    ASSERT_TRUE(run.runUntil(kRestartTaken, [&] { return director.state == State::SAQUE_BANDA_APUNTANDO; }));
    run.test.stepRealSeconds(2.0);
    ASSERT_EQ(director.state, State::SAQUE_BANDA_APUNTANDO) << "the throw waits for pass";
    const engine::GameObject* thrower = director.candidateTosaqueBanda.get();
    ASSERT_NE(thrower, nullptr);
    const Vector3 seen = engine::Camera::main()->worldToScreenPoint(thrower->transform().position());
    const float height = seen.y / static_cast<float>(engine::Screen::height());
    EXPECT_GT(height, 0.3f) << "down among the stick and the buttons";
    EXPECT_LT(height, 0.6f) << "up under the prompt";
    expectAimDrawnUnderThePrompt(run);
  }
}

// A ball that came to rest over a line while play stood still is out all the same: once open play
// resumes, its restart follows.
TEST(Restarts, ABallLeftOutOfPlayRestartsOnceOpenPlayResumes) {
  struct Case {
    const char* name;
    Vector3 at;
    State restart;
  };
  const Case cases[] = {
      {"past a touchline", {D::kHalfWidth + 1.2f, kBallRadius, 5.0f}, State::SAQUE_BANDA},
      {"past a goal line", {10.0f, kBallRadius, -D::kHalfLength - 1.2f}, State::CORNER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MatchRun run(false);
    run.startOpenPlay();
    football::CoreGame& director = run.director();
    director.SetState(State::CAMERA_SHOW);
    run.putBall(c.at);
    run.runUntil(1.0, [] { return false; });
    director.SetState(State::PLAYING);
    EXPECT_TRUE(run.runUntil(0.5, [&] { return director.state == c.restart; }));
  }
}

// The press of pass that takes the human's throw-in is used up by it: it does not go on to fire a
// slide tackle once play resumes.
TEST(Restarts, ThePressThatTakesAThrowInIsUsedUp) {
  MatchRun run(false);
  run.startOpenPlay();
  football::CoreGame& director = run.director();
  director.lastTouched = &run.visitor(0);
  run.putBall({D::kHalfWidth + 0.3f, kBallRadius, 2.0f});
  ASSERT_TRUE(run.runUntil(kRestartTaken, [&] { return director.state == State::SAQUE_BANDA_APUNTANDO; }));
  engine::ScriptedInput script;
  script.pressKey(engine::KeyCode::Z);
  run.test.step();
  script.releaseKey(engine::KeyCode::Z);
  ASSERT_TRUE(run.runUntil(1.0, [&] { return director.state == State::SAQUE_BANDA_SACANDO; }));
  bool tackled = false;
  run.runUntil(4.0, [&] {
    for (const auto& object : director.players) {
      tackled = tackled ||
                object->getComponent<football::Player>()->state == football::Player::Player_State::TACKLE;
    }
    return tackled;
  });
  EXPECT_FALSE(tackled);
  EXPECT_FALSE(run.ball().pressiPhonePassButton);
}

// Where a computer corner first comes down after the kick: the ball falling back to the grass, or
// meeting a player or keeper on the way. The taker, one of those not sent into the area, stands behind
// the ball aimed at the visiting player nearest it, and the director kicks it towards him. Most such
// corners come down in the penalty area, here with a team of two strikers (Brazil).
TEST(Restarts, ComputerCornersDropIntoTheArea) {
  constexpr int kCorners = 8;
  int inTheArea = 0;
  for (std::uint64_t seed = 1; seed <= kCorners; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    MatchRun run(false, seed, "Brazil");
    run.startOpenPlay();
    football::CoreGame& director = run.director();
    // A home player puts the ball over his own goal line, wide of the post: a corner for the visitors.
    director.lastTouched = &run.local(0);
    run.putBall({8.0f + static_cast<float>(seed), kBallRadius, D::kHalfLength + 0.3f});
    ASSERT_TRUE(run.runUntil(kRestartTaken, [&] { return director.state == State::CORNER_SACANDO_2; }));
    ASSERT_TRUE(run.runUntil(2.0, [&] { return !run.ballBody().isKinematic(); }));
    const engine::GameObject* taker = director.candidateTosaqueBanda.get();
    bool wentUp = false;
    Vector3 landing;
    const bool landed = run.runUntil(4.0, [&] {
      landing = run.ball().transform().position();
      wentUp = wentUp || landing.y > 1.0f;
      const engine::GameObject* last = director.lastTouched.get();
      return (wentUp && landing.y < kBallRadius + 0.05f) || (last && last != taker);
    });
    ASSERT_TRUE(landed);
    if (std::fabs(landing.x) < D::kPenaltyAreaWidth / 2.0f &&
        landing.z > D::kHalfLength - D::kPenaltyAreaDepth)
      ++inTheArea;
  }
  EXPECT_GT(inTheArea, kCorners / 2);
}

// However hard the keeper strikes it (the force is random), a goal kick carries over the halfway line.
TEST(Restarts, AGoalKickReachesMidfield) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    MatchRun run(false, seed);
    run.startOpenPlay();
    football::CoreGame& director = run.director();
    engine::GameObject& shooter = run.visitor(0);
    run.clearPitch(true);
    // A visiting shot wide of the home goal: a goal kick for the home keeper.
    director.lastTouched = &shooter;
    run.putBall({-9.0f, kBallRadius, D::kHalfLength + 0.3f});
    ASSERT_TRUE(run.runUntil(kRestartTaken, [&] { return director.state == State::SAQUE_PUERTA_SACANDO; }));
    float furthest = D::kHalfLength;
    run.runUntil(8.0, [&] {
      furthest = std::min(furthest, run.ball().transform().position().z);
      return director.state != State::PLAYING && director.state != State::SAQUE_PUERTA_SACANDO;
    });
    EXPECT_LT(furthest, 0.0f);
  }
}

}  // namespace
}  // namespace scenes_test
