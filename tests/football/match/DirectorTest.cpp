/*
 * Checks the match director from its first frame to the end screens: the preferences it reads, the
 * panels it shows at the final whistle, the timed routine that follows, its state trace, its
 * restart rules and the operations called by name. The fixtures for the end of a match create the
 * needed objects before the first step, then move the clock to 61 minutes and step on. Results are
 * read from the director's fields, the objects' visibility, the preferences and the trace.
 */
#include "football/match/CoreGame.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Operations.h"
#include "engine/ui/Image.h"
#include "tests/football/match/MatchWorld.h"
#include "tests/shell/TraceLog.h"

namespace football_test {
namespace {

using Difficulty = CoreGame::LevelOfDifficulty;

struct DifficultyCase {
  std::optional<std::string> stored;
  Difficulty expected;
};

TEST(DirectorDifficultyTest, OnlyTheExactWordsChooseADifficulty) {
  for (const DifficultyCase& c :
       {DifficultyCase{std::nullopt, Difficulty::MEDIUM}, DifficultyCase{"Easy", Difficulty::EASY},
        DifficultyCase{"Medium", Difficulty::MEDIUM}, DifficultyCase{"Hard", Difficulty::HARD},
        DifficultyCase{"hard", Difficulty::MEDIUM}, DifficultyCase{"HARD", Difficulty::MEDIUM},
        DifficultyCase{"Hard ", Difficulty::MEDIUM}, DifficultyCase{"", Difficulty::MEDIUM}}) {
    // Clears the word left by the previous round; the first case also needs the key to be missing.
    engine::PreferenceStore::global().deleteAll();
    if (c.stored) engine::PreferenceStore::global().setString("LevelOfDifficulty", *c.stored);
    // The director takes its difficulty as soon as it is added, with no step run, so the word has
    // to be stored before this. A MatchWorld would not do, as it already holds a director once it
    // is built.
    testing_support::TestWorld test;
    const CoreGame& director = test.create("InGame").addComponent<CoreGame>();
    EXPECT_EQ(director.difficulty, c.expected) << c.stored.value_or("(missing)");
    // A missing word is written as "Medium"; a stored one is left as it is.
    EXPECT_EQ(engine::PreferenceStore::global().getString("LevelOfDifficulty"), c.stored.value_or("Medium"));
  }
}

TEST(DirectorStartTest, AFriendlyIsRecordedAsPlayedAndTheRunIsSetUp) {
  MatchWorld world(false);
  engine::PreferenceStore& prefs = engine::PreferenceStore::global();
  // Stored after the director exists and still in time, since the kind of match is taken up in the
  // first frame, unlike the difficulty.
  prefs.setString("KindCompetition", "Friendly");
  world.test.step();
  EXPECT_EQ(world.director->kindCompetition, CoreGame::eKindCompetition::FRIENDLY);
  EXPECT_EQ(prefs.getString("NeverPlayed"), "Yes");
  EXPECT_FLOAT_EQ(world.test.time().fixedDeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(world.test.time().maximumDeltaTime(), 0.33333f);
  EXPECT_EQ(world.test.time().targetFrameRate(), 30);
  EXPECT_EQ(world.director->state, MatchState::PLAYING);
}

TEST(DirectorStartTest, AnyOtherKindOfMatchLeavesNeverPlayedAlone) {
  MatchWorld world(false);
  // Differs from the recognised word in its first letter alone, which shows that case counts.
  engine::PreferenceStore::global().setString("KindCompetition", "friendly");
  world.test.step();
  EXPECT_FALSE(engine::PreferenceStore::global().hasKey("NeverPlayed"));
}

// The end screens: which panels and buttons show for each result, competition flag and opponent.
struct PanelCase {
  // Becomes the last part of the test's name, so it has to be unique and made of letters and
  // digits.
  const char* name;
  int scoreLocal;
  int scoreVisiting;
  bool tournament;
  // Index 6 together with the tournament flag stands for the final; without the flag it changes
  // nothing, as WinSingleAfterCompetition shows.
  int myIndex;
  // Expected visibility, in the order of the panel objects below.
  bool youWin, youLose, draw, winAudio, next, again, normal, congrats;
};

class ResultPanelTest : public ::testing::TestWithParam<PanelCase> {
 protected:
  // The result panels start hidden and the buttons and score panel start shown, the opposite of
  // what the whistle may have to give them. A panel the director fails to switch then fails the
  // cases where it should change.
  ResultPanelTest() {
    CoreGame& d = *world_.director;
    d.Youwin = &panel("Youwin", false);
    d.Youlose = &panel("Youlose", false);
    d.DrawPanel = &panel("DrawPanel", false);
    d.winaudio = &panel("winaudio", false);
    d.nextButton = &panel("nextButton", true);
    d.againButton = &panel("againButton", true);
    d.normalButtons = &panel("normalButtons", true);
    d.congratsMessage = &panel("congratsMessage", false);
    d.scorerPanel = &panel("scorerPanel", true);
    // This one is not handed to the director: the test later expects DualJoystick to be set, so
    // the director has to find the object by its name.
    panel("DualJoysticks", true);
  }

  GameObject& panel(const char* name, bool visible) {
    GameObject& object = world_.test.create(name);
    object.setActive(visible);
    return object;
  }
  bool visible(const engine::Ref<GameObject>& object) const { return object->activeSelf(); }

  // Puts the clock on the last second before the whistle and runs one frame.
  void blowTheWhistle() {
    // The first step lets the components start before the clock is moved. The second then sees
    // 3660 = 61 * 60 and blows the whistle in that same frame.
    world_.test.step();
    world_.clock->timeMatch = 3660.0f;
    world_.test.step();
  }

  MatchWorld world_{false};
};

TEST_P(ResultPanelTest, ShowsThePanelsOfTheResult) {
  const PanelCase& c = GetParam();
  // Both are statics that outlive the test, so each case writes them, even when it is no
  // tournament match.
  shell::Tournament_Manager::Tournament = c.tournament;
  football::SelectTeamManager::myIndex = c.myIndex;
  CoreGame& d = *world_.director;
  d.score_local = c.scoreLocal;
  d.score_visiting = c.scoreVisiting;
  blowTheWhistle();

  ASSERT_TRUE(d.end);
  EXPECT_EQ(visible(d.Youwin), c.youWin);
  EXPECT_EQ(visible(d.Youlose), c.youLose);
  EXPECT_EQ(visible(d.DrawPanel), c.draw);
  EXPECT_EQ(visible(d.winaudio), c.winAudio);
  EXPECT_EQ(visible(d.nextButton), c.next);
  EXPECT_EQ(visible(d.againButton), c.again);
  EXPECT_EQ(visible(d.normalButtons), c.normal);
  EXPECT_EQ(visible(d.congratsMessage), c.congrats);
  EXPECT_FALSE(visible(d.scorerPanel));
  ASSERT_TRUE(d.DualJoystick);
  EXPECT_FALSE(d.DualJoystick->activeSelf());
  // The default of -1 tells a score that was not stored from a stored 0, which the goalless draw
  // needs.
  EXPECT_EQ(engine::PreferenceStore::global().getInt("ScoreLocal", -1), c.scoreLocal);
  EXPECT_EQ(engine::PreferenceStore::global().getInt("ScoreVisit", -1), c.scoreVisiting);
}

// In these rows Next appears for a win or a draw in the tournament, but not after the final or a
// loss. Again is missing after the won final alone, and the normal buttons after tournament wins
// before the final. The win sound goes with a win.
INSTANTIATE_TEST_SUITE_P(
    Results, ResultPanelTest,
    ::testing::Values(
        //        name                 L  V  tour   idx  win   lose   draw   audio  next   again  normal congr
        PanelCase{"WinSingleMatch", 2, 1, false, 1, true, false, false, true, false, true, true, false},
        PanelCase{"WinInCompetition", 3, 0, true, 2, true, false, false, true, true, true, false, false},
        PanelCase{"WinSemiFinal", 2, 0, true, 4, true, false, false, true, true, true, false, false},
        PanelCase{"WinTheFinal", 1, 0, true, 6, true, false, false, true, false, false, true, true},
        PanelCase{"WinSingleAfterCompetition", 1, 0, false, 6, true, false, false, true, false, true, true,
                  false},
        PanelCase{"Loss", 0, 2, true, 5, false, true, false, false, false, true, true, false},
        PanelCase{"Draw", 1, 1, true, 5, false, false, true, false, true, true, true, false},
        PanelCase{"DrawSingleMatch", 0, 0, false, 2, false, false, true, false, false, true, true, false}),
    [](const ::testing::TestParamInfo<PanelCase>& c) { return std::string(c.param.name); });

TEST_F(ResultPanelTest, TheFinalWhistleActsOnceWhileTheClockRunsOn) {
  testing_support::TraceLog trace;
  CoreGame& d = *world_.director;
  d.score_local = 1;
  blowTheWhistle();
  ASSERT_TRUE(d.end);
  const float whistledAt = world_.clock->timeMatch;

  // If the whistle acted again in the next 10 s, this 5 would replace the stored 1. That time also
  // covers the end routine, which takes about 5 s.
  d.score_local = 5;
  world_.run(10.0f);
  EXPECT_GT(world_.clock->timeMatch, whistledAt) << "the clock keeps running in open play";
  EXPECT_EQ(engine::PreferenceStore::global().getInt("ScoreLocal"), 1) << "the scores are stored once";
  EXPECT_EQ(trace.events("final_whistle").size(), 1u);
  const auto whistle = trace.events("final_whistle").front();
  EXPECT_EQ(whistle["score_local"], 1);
  EXPECT_EQ(whistle["score_visiting"], 0);
  EXPECT_EQ(whistle["result"], "win");
  // The end routine ran once: its one interstitial request of step 4 (no "loadingads" here).
  EXPECT_EQ(trace.events("ad").size(), 1u);
  EXPECT_EQ(d.a, 1);
}

// The end-of-match routine, step by step, with the overlays the scene names.
class EndRoutineTest : public ::testing::Test {
 protected:
  EndRoutineTest() {
    CoreGame& d = *world_.director;
    d.celebratingMY = &world_.test.create("celebration mine");
    d.celebratingEnemy = &world_.test.create("celebration theirs");
    d.celebratingMY->setActive(false);
    d.celebratingEnemy->setActive(false);
    // These overlays are left for the director to find by name. The cover and the complete panel
    // are hidden by a scale of zero, so the tests read their scale and not just the active flag.
    loadingads_ = &world_.test.create("loadingads");
    loadingads_->transform().setLocalScale(Vector3::zero());
    fifaaudio_ = &world_.test.create("fifaaudio");
    complete_ = &world_.test.create("complete");
    complete_->transform().setLocalScale(Vector3::zero());
    ads_ = shell::AdsManager::Instance();
    ads_->initializeVideoAds("video");
  }

  void whistle() {
    world_.test.step();
    world_.clock->timeMatch = 3660.0f;
    world_.test.step();
    whistledAt_ = world_.test.time().time();
  }
  // Counts from the whistle and not from the last call, so runTo(4.6) after runTo(4.1) runs half a
  // second. It can pass the mark by up to a frame, so a check should not sit right on the moment
  // it tests.
  void runTo(double secondsAfterWhistle) {
    while (world_.test.time().time() < whistledAt_ + secondsAfterWhistle) world_.test.step();
  }

  MatchWorld world_{false};
  shell::AdsManager* ads_ = nullptr;
  GameObject* loadingads_ = nullptr;
  GameObject* fifaaudio_ = nullptr;
  GameObject* complete_ = nullptr;
  double whistledAt_ = 0.0;
};

TEST_F(EndRoutineTest, CelebratesThenCoversTheScreenForTheAdvertsThenShowsTheCompletePanel) {
  testing_support::TraceLog trace;
  world_.director->score_local = 2;
  // The video has to be loaded before the whistle, or there would be none to show when the routine
  // asks for it, between 4.1 and 4.6 s after it.
  world_.adverts->finishVideoLoad();
  whistle();

  runTo(0.9);
  EXPECT_FALSE(world_.director->celebratingMY->activeSelf());
  runTo(1.1);
  EXPECT_TRUE(world_.director->celebratingMY->activeSelf());
  EXPECT_FALSE(world_.director->celebratingEnemy->activeSelf());

  // By now the celebrations are destroyed and the cover is up, while the video still waits. The
  // references themselves read false, so they must not be followed any more.
  runTo(4.1);
  EXPECT_FALSE(world_.director->celebratingMY) << "both celebrations are gone";
  EXPECT_FALSE(world_.director->celebratingEnemy);
  EXPECT_EQ(loadingads_->transform().localScale(), Vector3::one());
  EXPECT_FALSE(fifaaudio_->activeSelf());
  EXPECT_EQ(trace.events("ad").size(), 1u);
  EXPECT_EQ(world_.adverts->videosShown(), 0);

  runTo(4.6);
  EXPECT_EQ(world_.adverts->videosShown(), 1);
  EXPECT_EQ(world_.director->a, 1);
  EXPECT_EQ(complete_->transform().localScale(), Vector3::zero());

  runTo(5.0);
  EXPECT_FALSE(loadingads_->activeSelf());
  EXPECT_EQ(loadingads_->transform().localScale(), Vector3::zero());
  EXPECT_EQ(complete_->transform().localScale(), Vector3::one());
  EXPECT_EQ(world_.director->completepanel.get(), complete_);
  EXPECT_EQ(engine::AudioSystem::current().masterVolume(), 0.0f);

  const auto requests = trace.events("ad");
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0]["kind"], "interstitial");
  EXPECT_EQ(requests[1]["kind"], "video");
  EXPECT_EQ(requests[2]["kind"], "interstitial");
  for (const auto& request : requests) EXPECT_EQ(request["caller"], "CoreGame");
}

TEST_F(EndRoutineTest, AdsUnlockSkipsTheVideoButNotTheInterstitials) {
  testing_support::TraceLog trace;
  engine::PreferenceStore::global().setInt("ADSUNLOCK", 1);
  world_.director->score_visiting = 1;
  world_.adverts->finishVideoLoad();
  whistle();
  runTo(2.0);
  EXPECT_TRUE(world_.director->celebratingEnemy->activeSelf()) << "any result but a win shows the other side";
  runTo(5.0);
  EXPECT_EQ(world_.adverts->videosShown(), 0);
  // The two requests left are the interstitials. Their load has not finished, so one stays
  // pending, and finishing it shows a single advert for both.
  EXPECT_EQ(trace.events("ad").size(), 2u);
  EXPECT_TRUE(ads_->interstitialPending());
  world_.adverts->finishInterstitialLoad();
  EXPECT_EQ(world_.adverts->interstitialsShown(), 1) << "both requests show one advert";
}

TEST(DirectorTraceTest, EveryStateChangeIsTracedWithTheNamesOfTheStates) {
  testing_support::TraceLog trace;
  MatchWorld world(false);
  world.test.step();
  world.director->SetState(MatchState::GOAL);
  world.test.step();
  // Another component writes the state directly: it is traced on the director's next frame.
  world.director->state = MatchState::CAMERA_SHOW;
  world.test.step();
  // A second frame with no change shows that a state is traced once; otherwise CAMERA_SHOW would
  // be reported twice.
  world.test.step();

  const auto states = trace.events("state");
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["from"], "PLAYING");
  EXPECT_EQ(states[0]["to"], "GOAL");
  EXPECT_EQ(states[1]["from"], "GOAL");
  EXPECT_EQ(states[1]["to"], "CAMERA_SHOW");
}

TEST(DirectorRulesTest, RestartDecisions) {
  MatchWorld world;
  GameObject& localPlayer = world.local("L", {0, 0, 0}).gameObject();
  GameObject& visitingPlayer = world.visitor("V", {0, 0, 5}).gameObject();
  GameObject& localKeeper = world.localKeeper->gameObject();
  GameObject& visitingKeeper = world.visitingKeeper->gameObject();

  struct Case {
    const char* toucher;
    const GameObject* who;
    bool localSide;
    bool localThrows;
  };
  // The throw-in goes to the side that did not touch the ball, with two special rows: after the
  // local keeper the local side still throws, and with nobody known it throws as well.
  for (const Case& c :
       {Case{"local player", &localPlayer, true, false},
        Case{"visiting player", &visitingPlayer, false, true}, Case{"local keeper", &localKeeper, true, true},
        Case{"visiting keeper", &visitingKeeper, false, true}, Case{"nobody", nullptr, false, true}}) {
    EXPECT_EQ(CoreGame::isLocalSide(c.who), c.localSide) << c.toucher;
    EXPECT_EQ(CoreGame::localTakesThrowIn(c.who), c.localThrows) << c.toucher;
  }
  // The answer is true when the two flags are equal; the four calls cover each combination.
  EXPECT_TRUE(CoreGame::isGoalKick(true, true));
  EXPECT_FALSE(CoreGame::isGoalKick(true, false));
  EXPECT_TRUE(CoreGame::isGoalKick(false, false));
  EXPECT_FALSE(CoreGame::isGoalKick(false, true));
}

TEST(DirectorControlsTest, TheEndScreenControlsReachTheDirectorByName) {
  MatchWorld world(false);
  CoreGame& d = *world.director;
  d.completepanel = &world.test.create("complete");
  d.sheduleChart = &world.test.create("chart");
  d.sheduleChart->setActive(false);
  GameObject& shield = world.test.create("shield");
  shield.transform().setLocalScale(Vector3::zero());
  d.spriteShieldLocal = &shield.addComponent<engine::Image>();
  world.test.world().scenes().add(1, "MainMenu", [](engine::World& w) { w.createObject("Menu"); });
  world.test.step();

  EXPECT_EQ(engine::callOperation(d.gameObject(), "finishShieldTween"), 1);
  EXPECT_EQ(shield.transform().localScale(), Vector3::one());
  EXPECT_EQ(engine::callOperation(d.gameObject(), "Nothing"), 1);

  EXPECT_EQ(engine::callOperation(d.gameObject(), "ShowShedule"), 1);
  // The switch comes 12 s after the call: nothing has changed at 11.9 s, and 12.1 s is past it.
  world.run(11.9f);
  EXPECT_TRUE(d.completepanel->activeSelf());
  world.run(0.2f);
  EXPECT_FALSE(d.completepanel->activeSelf());
  EXPECT_TRUE(d.sheduleChart->activeSelf());

  EXPECT_EQ(engine::callOperation(d.gameObject(), "LoadScene", std::string("MainMenu")), 1);
  world.test.step(2);
  EXPECT_NE(world.test.world().sceneName(), "MainMenu") << "the load waits 0.1 s";
  world.run(0.1f);
  EXPECT_EQ(world.test.world().sceneName(), "MainMenu");
}

}  // namespace
}  // namespace football_test
