/*
 * Plays the two penalty scenes through scripted keys and mouse, and checks the aim, the kick, the
 * level slider, the pause card and the result panel. A run first resets the state shared by the
 * whole process, then loads one scene and counts the shots announced by the static shoot event.
 * Input only sets key and mouse state, so frames have to be stepped after it before anything can
 * be expected of the scene. Most checks come in pairs, such as bent against straight or slider
 * against pitch, so that a scene that ignores its input fails one of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TestAdNetwork.h"
#include "engine/render/Screen.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "football/menus/SelectTeamManager.h"
#include "penalty/Shoot.h"
#include "penalty/SimpleMatchLogic.h"
#include "scenes/PenaltyPractice.h"
#include "scenes/PenaltyShootOut.h"
#include "scenes/Scenes.h"
#include "scenes/penalty/PauseCard.h"
#include "scenes/penalty/ShootOutViews.h"
#include "scenes/penalty/ShotKeys.h"
#include "shell/AdsManager.h"
#include "shell/HouseAdView.h"
#include "shell/SceneTable.h"
#include "tests/support/TestWorld.h"

namespace scenes_test {
namespace {

using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;
using penalty::SimpleMatchLogic;

// A penalty scene loaded through the scene list with nobody at the controls but the keys this test
// presses, at 60 frames a second as the game runs.
class ControlsRun {
 public:
  // The shared state is reset before the load, so the scene is built from the same preferences,
  // seed and screen size whichever test ran before. The shot counter subscribes before the 60
  // settling frames (one second), so a kick nobody asked for would be counted too.
  explicit ControlsRun(std::string_view scene) {
    engine::PreferenceStore::global().deleteAll();
    engine::Random::global().seed(11);
    engine::Screen::setSize(854, 480);
    football::SelectTeamManager::myIndex = 1;
    SimpleMatchLogic::resetCounters();
    shell::AdsManager::setNetwork(std::make_shared<engine::TestAdNetwork>());
    scenes::add(test.world().scenes(), shell::SceneTable::PenaltyShootOut, scenes::buildPenaltyShootOut);
    scenes::add(test.world().scenes(), shell::SceneTable::SimpleSoundLogic, scenes::buildPenaltyPractice);
    test.world().loadScene(scene);
    test.world().applyPendingSceneLoad();
    shotToken_ = penalty::Shoot::EventShoot.subscribe([this] { ++shots; });
    test.step(60);
  }
  // The event is static and outlives the run, while its handler holds this run's address. Left
  // subscribed, it would write to a destroyed counter at the next run's shot.
  ~ControlsRun() { penalty::Shoot::EventShoot.unsubscribe(shotToken_); }

  // The extra step after the release gives the scene a frame with the key up, so two taps of one
  // key in a row are two presses. A hold of 45 frames therefore takes 46.
  void hold(KeyCode key, int frames) {
    engine::ScriptedInput().pressKey(key);
    test.step(frames);
    engine::ScriptedInput().releaseKey(key);
    test.step();
  }
  void tap(KeyCode key) { hold(key, 1); }
  scenes::shootout::ShotKeys& keys() { return *test.world().findObjectOfType<scenes::shootout::ShotKeys>(); }
  // Where the ball meets the goal line, worked on from its last unit before the line (where the keeper
  // cannot have touched it yet).
  Vector3 ballAtTheGoalLine(bool holdLeft) {
    // The key goes down before the first frame of the loop and comes up after the last, so it is
    // held for the whole of the flight that is stepped here.
    if (holdLeft) engine::ScriptedInput().pressKey(KeyCode::LeftArrow);
    const engine::Rigidbody& ball = *penalty::Shoot::share->_ball;
    // The goal line is at z = 0 and the ball comes from negative z. The limit of 120 frames, two
    // seconds, ends the loop for a ball that never gets within a unit of the line.
    for (int frame = 0; frame < 120 && ball.transform().position().z < -1.0f; ++frame) test.step();
    if (holdLeft) engine::ScriptedInput().releaseKey(KeyCode::LeftArrow);
    const Vector3 at = ball.transform().position();
    const Vector3 v = ball.velocity();
    // A ball that has stopped or is coming back has no crossing ahead of it, and a zero speed
    // would divide by zero below, so its present position is the answer.
    if (v.z <= 0.0f) return at;
    // Time left to the line at the present speed, with gravity taken off the height. From z = -0.9
    // at 18 units/s, t is 0.05 s and the drop about 0.012. Any sideways bend over this last
    // stretch is left out.
    const float t = -at.z / v.z;
    return at + v * t + Vector3(0.0f, -0.5f * 9.81f * t * t, 0.0f);
  }

  testing_support::TestWorld test{1.0 / 60.0};
  int shots = 0;

 private:
  engine::SubscriptionToken shotToken_ = 0;
};

// Each case aims with one key across and one up or down, then compares the aim with the point
// where the ball crosses the line. Between them the cases use arrows and letters, and both scenes.
TEST(PenaltyControlsTest, TheArrowsAimTheMarkAndSpaceShootsTheBallToItAsASwipeWould) {
  struct Case {
    std::string_view scene;
    KeyCode across;
    int acrossFrames;
    KeyCode upOrDown;
    int upOrDownFrames;
  };
  const Case cases[] = {
      {shell::SceneTable::PenaltyShootOut.name, KeyCode::RightArrow, 45, KeyCode::UpArrow, 10},
      {shell::SceneTable::PenaltyShootOut.name, KeyCode::A, 50, KeyCode::S, 15},
      {shell::SceneTable::SimpleSoundLogic.name, KeyCode::D, 30, KeyCode::W, 30}};
  for (const Case& c : cases) {
    ControlsRun run(c.scene);
    scenes::shootout::ShotKeys& keys = run.keys();
    EXPECT_FALSE(keys.markShown()) << c.scene << ": no mark before the keys are used";
    run.hold(c.across, c.acrossFrames);
    run.hold(c.upOrDown, c.upOrDownFrames);
    // Copied before the kick, so the ball is compared with the aim it was struck at, whatever the
    // keys' aim becomes afterwards.
    const Vector3 aim = keys.aim();
    EXPECT_TRUE(keys.markShown()) << c.scene;
    // Keeps the later check honest: with the aim more than 1.5 from the middle, a ball sent
    // straight down the centre cannot come within the 0.5 allowed. The sign is dropped because the
    // cases aim to either side.
    EXPECT_GT(std::fabs(aim.x), 1.5f) << c.scene;
    ASSERT_EQ(run.shots, 0) << c.scene << ": aiming does not shoot";
    run.tap(KeyCode::Space);
    const Vector3 arrived = run.ballAtTheGoalLine(false);
    EXPECT_EQ(run.shots, 1) << c.scene;
    EXPECT_FALSE(keys.markShown()) << c.scene;
    EXPECT_NEAR(arrived.x, aim.x, 0.5f) << c.scene;
    EXPECT_NEAR(arrived.y, aim.y, 0.5f) << c.scene;
  }
}

TEST(PenaltyControlsTest, TheLeftKeyHeldInFlightBendsTheShotAndAPressedMouseHidesTheMark) {
  float straight = 0.0f;
  // The straight shot has to come first, as its x is what the bent one is measured against. Both
  // runs start from the same seed, and only the held key differs.
  for (const bool bend : {false, true}) {
    ControlsRun run(shell::SceneTable::SimpleSoundLogic.name);
    run.tap(KeyCode::Space);
    const float x = run.ballAtTheGoalLine(bend).x;
    if (!bend) {
      straight = x;
      continue;
    }
    EXPECT_LT(x, straight - 0.8f) << "bent " << x << ", straight " << straight;
  }
  ControlsRun run(shell::SceneTable::SimpleSoundLogic.name);
  run.hold(KeyCode::UpArrow, 5);
  // The mark must be up before the mouse is pressed, or finding it hidden afterwards would prove
  // nothing.
  ASSERT_TRUE(run.keys().markShown());
  engine::ScriptedInput().pressMouse(engine::MouseButton::Left, {400.0f, 100.0f});
  run.test.step(2);
  EXPECT_FALSE(run.keys().markShown());
  engine::ScriptedInput().releaseMouse(engine::MouseButton::Left, {400.0f, 100.0f});
}

TEST(PenaltyControlsTest, ADragThatStartsOnTheLevelSliderMovesItAndKicksNothing) {
  for (const bool onTheSlider : {true, false}) {
    ControlsRun run(shell::SceneTable::PenaltyShootOut.name);
    engine::GameObject* level = run.test.world().find("Shooter level");
    ASSERT_NE(level, nullptr);
    auto* slider = level->getComponent<engine::Slider>();
    // Read before the press, because the knob moves with the drag.
    const engine::Rect handle =
        run.test.world().find("Handle")->getComponent<engine::RectTransform>()->screenRect();
    // The same drag, rightward and a little up, from the slider's knob or from the open pitch.
    const Vector2 from = onTheSlider ? handle.center() : Vector2{427.0f, 90.0f};
    engine::ScriptedInput().pressMouse(engine::MouseButton::Left, from);
    run.test.step();
    // Six moves of (15, 4) end at (90, 24) from the start, which is where the button is released.
    for (int i = 1; i <= 6; ++i) {
      engine::ScriptedInput().moveMouse(from + Vector2{15.0f * i, 4.0f * i});
      run.test.step();
    }
    engine::ScriptedInput().releaseMouse(engine::MouseButton::Left, from + Vector2{90.0f, 24.0f});
    // Half a second for a kick to be announced, so that a count of 0 means no shot rather than one
    // still to come.
    run.test.step(30);
    EXPECT_EQ(run.shots, onTheSlider ? 0 : 1) << onTheSlider;
    EXPECT_EQ(slider->value() > 0.0f, onTheSlider);
  }
}

TEST(PenaltyControlsTest, TabPicksTheLevelSliderWhoseArrowsStepTheLevelWhileTheKickWaits) {
  ControlsRun run(shell::SceneTable::PenaltyShootOut.name);
  SimpleMatchLogic* logic = run.test.world().findObjectOfType<SimpleMatchLogic>();
  ASSERT_NE(logic, nullptr);
  const scenes::shootout::ShotKeys& keys = run.keys();
  run.tap(KeyCode::Tab);
  ASSERT_TRUE(engine::KeyboardNavigator::anyHoldsKeys(run.test.world()));
  // Each tap moves the level by one, and the last one repeats "3" to show that the top level holds
  // against a further press.
  const struct {
    KeyCode key;
    const char* level;
  } steps[] = {{KeyCode::RightArrow, "1"}, {KeyCode::RightArrow, "2"}, {KeyCode::LeftArrow, "1"},
               {KeyCode::RightArrow, "2"}, {KeyCode::RightArrow, "3"}, {KeyCode::RightArrow, "3"}};
  for (const auto& step : steps) {
    run.tap(step.key);
    EXPECT_EQ(logic->textLevelShootAI->text(), step.level);
  }
  run.tap(KeyCode::Space);
  EXPECT_EQ(run.shots, 0) << "Space is not a kick while the slider has the keys";
  EXPECT_EQ(keys.aim().x, 0.0f) << "nor are the arrows an aim";

  run.tap(KeyCode::Tab);
  EXPECT_FALSE(engine::KeyboardNavigator::anyHoldsKeys(run.test.world()));
  run.hold(KeyCode::RightArrow, 30);
  EXPECT_GT(keys.aim().x, 1.0f) << "the keys are the kick's again";
  EXPECT_EQ(logic->textLevelShootAI->text(), "3");
}

// Near the bottom of the screen lies the advert banner; the slider, its panel, caption and level stay
// above it and on the screen at the common window sizes.
TEST(PenaltyControlsTest, TheLevelSliderIsClearOfTheBannerAndOnTheScreenAtEverySize) {
  const struct {
    int width;
    int height;
  } sizes[] = {{854, 480}, {1280, 720}, {1920, 1080}, {1024, 768}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    ControlsRun run(shell::SceneTable::PenaltyShootOut.name);
    // The run starts at 854 by 480, so the other sizes also check that the layout follows a change
    // of window. The step lets it do so before the rectangles are read.
    engine::Screen::setSize(size.width, size.height);
    run.test.step();
    const float banner = shell::HouseAdView::bannerHeight(static_cast<float>(size.height));
    const engine::GameObject* slider = run.test.world().find("Shooter level");
    ASSERT_NE(slider, nullptr);
    for (const engine::Transform* piece :
         {slider->transform().parent(), &slider->transform(), slider->transform().find("Caption"),
          slider->transform().find("Level")}) {
      ASSERT_NE(piece, nullptr);
      SCOPED_TRACE(piece->gameObject().name());
      const engine::Rect r = piece->gameObject().getComponent<engine::RectTransform>()->screenRect();
      // Screen y grows upwards, so r.y is a piece's lower edge and has to be at or over the
      // banner's top.
      EXPECT_GE(r.y, banner);
      EXPECT_GE(r.x, 0.0f);
      EXPECT_LE(r.x + r.width, static_cast<float>(size.width));
    }
  }
}

TEST(PenaltyControlsTest, EscapePausesWithACardWhoseKeysResumeAndThePausedGameTakesNoShot) {
  for (const std::string_view scene :
       {shell::SceneTable::PenaltyShootOut.name, shell::SceneTable::SimpleSoundLogic.name}) {
    ControlsRun run(scene);
    const auto* pauseCard = run.test.world().findObjectOfType<scenes::shootout::PauseCard>();
    ASSERT_NE(pauseCard, nullptr) << scene;
    engine::GameObject* card = pauseCard->card.get();
    ASSERT_NE(card, nullptr) << scene;
    EXPECT_FALSE(card->activeSelf()) << scene;
    run.tap(KeyCode::Escape);
    EXPECT_TRUE(run.test.world().time().isPaused(engine::PauseHolder::Game)) << scene;
    EXPECT_TRUE(card->activeSelf()) << scene;
    run.tap(KeyCode::Space);
    // Space pressed the card's RESUME, which the keys start on; the kick waits for the game.
    EXPECT_FALSE(run.test.world().time().isPaused(engine::PauseHolder::Game)) << scene;
    run.test.step(2);
    EXPECT_FALSE(card->activeSelf()) << scene;
    EXPECT_EQ(run.shots, 0) << scene;
    // The second round pauses with P and resumes with Escape, so Escape works both ways and the
    // card can be used again.
    run.tap(KeyCode::P);
    EXPECT_TRUE(run.test.world().time().isPaused(engine::PauseHolder::Game)) << scene;
    run.tap(KeyCode::Escape);
    EXPECT_FALSE(run.test.world().time().isPaused(engine::PauseHolder::Game)) << scene;
  }
}

TEST(PenaltyControlsTest, TheResultHidesTheHintsAndItsKeysStartOnPlayAgainWhichReturnPresses) {
  ControlsRun run(shell::SceneTable::PenaltyShootOut.name);
  SimpleMatchLogic* logic = run.test.world().findObjectOfType<SimpleMatchLogic>();
  // The static counters are set straight to the end of a shoot-out, with no kicks played: a
  // maxTurn of 5 would give a count of 10. They must be in place before Finalize is called.
  SimpleMatchLogic::_count = 2 * logic->maxTurn;
  SimpleMatchLogic::MyGoal = 3;
  logic->Finalize();
  run.test.step();
  ASSERT_TRUE(logic->panelResult->activeSelf());
  EXPECT_EQ(logic->textReward->text(), "+250 COINS");
  // The result covers the play: neither role's hint stays over it.
  const auto* views = run.test.world().findObjectOfType<scenes::shootout::ShootOutViews>();
  ASSERT_NE(views, nullptr);
  EXPECT_FALSE(views->kickingHint->activeSelf());
  EXPECT_FALSE(views->keepingHint->activeSelf());
  // Nor does the level slider, whose keys would take the arrows as the result's do.
  EXPECT_FALSE(views->levelPanel->activeSelf());
  run.tap(KeyCode::Return);
  run.test.step(3);
  EXPECT_EQ(SimpleMatchLogic::_count, 0);
  EXPECT_EQ(SimpleMatchLogic::MyGoal, 0);
  // Looked up again because playing again loads the scene afresh, and the earlier pointer belongs
  // to the old one.
  logic = run.test.world().findObjectOfType<SimpleMatchLogic>();
  ASSERT_NE(logic, nullptr);
  EXPECT_FALSE(logic->panelResult->activeSelf());
  // The turn is shown counting from one, so a count of 0 reads "1".
  EXPECT_EQ(logic->textCountTurn->text(), "1");
}

}  // namespace
}  // namespace scenes_test
