#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "cricket/match/Ball1.h"
#include "cricket/match/BowlerRunIn.h"
#include "cricket/match/Deliveries.h"
#include "cricket/match/FitsAcross.h"
#include "cricket/match/TeamChooser.h"
#include "cricket/match/GameManager1.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "scenes/cricket/CricketCast.h"
#include "tests/scenes/CricketRun.h"

namespace scenes_test {
namespace {

using engine::Vector3;
using scenes::cricketmatch::CricketCast;
using testing_support::CricketRun;
using testing_support::CricketWindow;

engine::Transform& figure(CricketRun& run, const char* name) {
  engine::GameObject* object = run.test.world().find(name);
  EXPECT_NE(object, nullptr) << name;
  return object->transform();
}

engine::Camera& view() {
  engine::Camera* camera = engine::Camera::main();
  EXPECT_NE(camera, nullptr);
  return *camera;
}

// What a player sees at rest, on the smallest window, a full-HD one and a squarer one: the keeper, the
// batter, the bowler from his mark to his stride and the umpire all in view, the batter and the bowler
// tall enough to read, the far boundary's boards along the top and the scoreboard clear of the pause
// buttons.
TEST(CricketFieldTest, AtEveryWindowShapeTheViewRunsFromKeeperToUmpireAndTheBattersAndBowlerReadClearly) {
  for (const CricketWindow window :
       {CricketWindow{854, 480}, CricketWindow{1920, 1080}, CricketWindow{1024, 768}}) {
    CricketRun run(1, false, window, false);
    // Time for the camera to settle on the window's shape.
    run.test.step(90);
    const engine::Camera& camera = view();
    const std::string size = std::to_string(window.width) + "x" + std::to_string(window.height);
    auto onScreen = [&](Vector3 at, const char* what) {
      const Vector3 seen = camera.worldToViewportPoint(at);
      EXPECT_GE(seen.x, 0.02f) << what << " at " << size;
      EXPECT_LE(seen.x, 0.98f) << what << " at " << size;
      EXPECT_GE(seen.y, 0.0f) << what << " at " << size;
      EXPECT_LE(seen.y, 1.0f) << what << " at " << size;
      return seen;
    };
    for (const char* name : {"Keeper", "Batter", "Non-striker", "Umpire"})
      onScreen(figure(run, name).position(), name);
    const auto* runIn = figure(run, "Bowler").gameObject().getComponent<cricket::BowlerRunIn>();
    ASSERT_NE(runIn, nullptr);
    onScreen(runIn->mark(), "the bowler's mark");
    onScreen(runIn->stride, "the bowler's stride");

    // From the feet to the hand at the release, and to the bat at a pull: most of each figure's height.
    auto shareOfHeight = [&](const engine::Transform& root, engine::Vector2 offset) {
      const float scale = root.lossyScale().y;
      const Vector3 feet = root.position();
      return camera.worldToViewportPoint(feet + Vector3{0.0f, offset.y * scale, 0.0f}).y -
             camera.worldToViewportPoint(feet).y;
    };
    EXPECT_GE(shareOfHeight(figure(run, "Bowler"), CricketCast::release()), 0.12f) << size;
    EXPECT_GE(shareOfHeight(figure(run, "Batter"), CricketCast::batContact()), 0.09f) << size;

    // The scoreboard, shown as in play, stands clear of the pause buttons beside it.
    auto* fit = run.test.world().findObjectOfType<cricket::FitsAcross>(true);
    ASSERT_NE(fit, nullptr);
    fit->gameObject().setActive(true);
    auto* chooser = run.test.world().findObjectOfType<cricket::TeamChooser>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->matchControls);
    chooser->matchControls->setActive(true);
    run.test.step();
    const engine::Rect scoreboard = fit->getComponent<engine::RectTransform>()->screenRect();
    engine::GameObject* buttons = run.test.world().find("Normal speed");
    ASSERT_NE(buttons, nullptr);
    const engine::Rect lastButton = buttons->getComponent<engine::RectTransform>()->screenRect();
    EXPECT_GE(scoreboard.x, lastButton.x + lastButton.width) << size;
    EXPECT_LE(scoreboard.x + scoreboard.width, float(window.width) + 0.5f) << size;

    int boardsInTopHalf = 0;
    for (const engine::SpriteRenderer* piece : run.test.world().findObjectsOfType<engine::SpriteRenderer>()) {
      if (piece->gameObject().name() != "Boards") continue;
      const Vector3 seen = camera.worldToViewportPoint(piece->transform().position());
      if (seen.x > 0.0f && seen.x < 1.0f && seen.y > 0.5f && seen.y < 1.0f) ++boardsInTopHalf;
    }
    EXPECT_GE(boardsInTopHalf, 3) << "the far boundary closes the top of the view at " << size;
  }
}

// Through real deliveries: the bowler runs in from his mark at his strides' pace, never faster, and the
// ball leaves his hand where every delivery is authored to start.
TEST(CricketFieldTest, TheBowlerRunsInAtHisStridesPaceAndLetsGoAtTheReleasePoint) {
  CricketRun run(3, false);
  run.test.step();
  engine::Transform& bowler = figure(run, "Bowler");
  const auto* runIn = bowler.gameObject().getComponent<cricket::BowlerRunIn>();
  ASSERT_NE(runIn, nullptr);
  const float scale = bowler.lossyScale().x;
  const engine::Vector2 hand = CricketCast::release();
  const float step = 1.0f / 30.0f;
  ASSERT_GT(runIn->speed, 0.0f);
  EXPECT_NEAR(runIn->speed, CricketCast::runSpeed() * scale, 1e-4f) << "the clips' pace at the figure's size";

  int releases = 0;
  Vector3 last = bowler.position();
  bool inFlight = false;
  run.playUntil(
      [&] {
        cricket::GameManager1* director = run.director();
        if (director == nullptr) return false;
        const Vector3 now = bowler.position();
        const float moved = (now - last).magnitude();
        // Back to his mark behind a card is no run; anything else is at most a stride's pace.
        if (!director->waitingForTap()) {
          EXPECT_LE(moved, runIn->speed * step * 1.05f + 1e-4f);
        }
        last = now;
        if (director->ballInFlight() && !inFlight) {
          ++releases;
          EXPECT_NEAR(now.x + hand.x * scale, cricket::ground::kRelease.x, 0.2f) << "release " << releases;
          EXPECT_NEAR(now.y + hand.y * scale, cricket::ground::kRelease.y, 0.2f) << "release " << releases;
          EXPECT_NEAR((runIn->mark() - now).magnitude(),
                      runIn->speed * (runIn->runUpSeconds + runIn->deliveryRunSeconds), 0.05f)
              << "he ran in from his mark";
        }
        inFlight = director->ballInFlight();
        return releases >= 4;
      },
      200.0);
  EXPECT_GE(releases, 4);
}

// A struck ball stays in sight through its flight, a six over the stands included; a ball that beats
// the bat, even one that runs far away behind the keeper, leaves the view on the batter.
TEST(CricketFieldTest, TheCameraKeepsAStruckBallInViewAndStaysOnTheBatterForAMiss) {
  CricketRun run(2, true);
  run.test.step();
  auto* ball = run.test.world().findObjectOfType<cricket::Ball1>(true);
  ASSERT_NE(ball, nullptr);
  int struckFrames = 0;
  int missedFrames = 0;
  float furthestOut = 0.0f;
  float lastSize = 0.0f;
  run.playUntil(
      [&] {
        cricket::GameManager1* director = run.director();
        const engine::Camera& camera = view();
        const float size = camera.orthographicSize();
        const float sizeBefore = lastSize;
        lastSize = size;
        if (director == nullptr || !ball->gameObject().activeInHierarchy()) return false;
        if (director->pitchWasHit()) {
          ++struckFrames;
          const Vector3 seen = camera.worldToViewportPoint(ball->transform().position());
          furthestOut = std::max({furthestOut, -seen.x, seen.x - 1.0f, -seen.y, seen.y - 1.0f});
        } else if (sizeBefore > 0.0f && director->ballInFlight()) {
          ++missedFrames;
          EXPECT_LE(size, sizeBefore + 1e-4f) << "an unstruck ball is not followed: the view never widens";
          // As it reaches the bat, on past the keeper and well out of the resting view.
          const Vector3 at = ball->transform().position();
          if (at.x < cricket::ground::kBatPoint.x && at.x > -30.0f)
            ball->transform().setPosition({-30.0f, at.y, at.z});
        }
        return struckFrames > 600 && missedFrames > 100;
      },
      600.0);
  std::printf("struck-ball frames %d, furthest outside the view %.3f of its size\n", struckFrames,
              furthestOut);
  EXPECT_GT(struckFrames, 600);
  EXPECT_GT(missedFrames, 100);
  EXPECT_LE(furthestOut, 0.0f) << "a struck ball never leaves the view";
}

}  // namespace
}  // namespace scenes_test
