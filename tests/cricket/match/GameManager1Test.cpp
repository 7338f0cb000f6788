/*
 * Plays whole cricket matches through the director without a person or a screen. MatchScene builds
 * teams, tournament, ball, bat and scoreboard, and its play loop taps, releases and swings frame
 * by frame according to a contact plan. Tests replace the deliveries with ones of a known result,
 * set the target, start the match and then read score, texts and wickets. Settings have to be in
 * place before the match starts, and the loop gives up silently at its time limit, so the checks
 * after it are what detect a stalled match.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "art/cricket/CricketSprites.h"
#include "cricket/match/Ball1.h"
#include "cricket/match/BatterPanel.h"
#include "cricket/match/Deliveries.h"
#include "cricket/match/GameManager1.h"
#include "cricket/match/HitData.h"
#include "cricket/match/PitchData.h"
#include "cricket/match/TeamData.h"
#include "cricket/tournament/TournamentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/TestAdNetwork.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lib/sprites/AnimatedSprite.h"
#include "lib/sprites/SpriteSheet.h"
#include "shell/AdsManager.h"
#include "tests/support/TestWorld.h"

namespace {

using cricket::GameManager1;
using cricket::HitType;
using cricket::Pitch;
using engine::GameObject;
using StrikeType = Pitch::StrikeType;

// A delivery whose every swing of either side between `from` and `to` seconds plays `hit`.
Pitch oneWindowPitch(HitType hit, float from = 0.2f, float to = 2.5f, bool hitsWicket = false) {
  // The velocity and the moment the stumps break keep their defaults. The result of a swing comes
  // from the one window and not from the ball's path, so a contact at 0.8 s gives exactly the hit
  // asked for.
  Pitch pitch;
  pitch.name = "test";
  pitch.ballOrigin = cricket::ground::kRelease;
  pitch.strikeTimes = {{{from, to}, StrikeType::Either, hit}};
  pitch.hitsWicket = hitsWicket;
  return pitch;
}

// A cricket scene without pictures: the teams, the tournament, the director with a scoreboard of
// texts and a batting card, the ball and the bat's point.
class MatchScene {
 public:
  // The script attaches to whatever input is current at this point, and test is declared before
  // it, so the world is already set up.
  MatchScene() : script(engine::Input::current()) {
    auto& teams = test.create("Teams").addComponent<cricket::TeamData>();
    teamData = &teams;
    // Replaces the teams the component comes with by generated ones, so that names are
    // predictable: player 3 of the first team is "Team0-3".
    teams.teams.clear();
    for (int t = 0; t < 14; ++t) {
      cricket::Team team;
      // Formatted rather than concatenated: GCC 12 at -O3 warns falsely of overlapping copies otherwise.
      team.name = fmt::format("Team{}", t);
      team.shortName = fmt::format("T{}", t);
      for (int p = 0; p < 11; ++p) team.players.push_back({fmt::format("{}-{}", team.name, p), false});
      teams.teams.push_back(team);
    }
    tournament = &test.create("Tournament").addComponent<cricket::TournamentManager>();
    // Single matches take their target from this list too; a test that needs another one sets it
    // before starting the match.
    tournament->runsRequiredProgression = {30};

    GameObject& bat = test.create("Bat");
    bat.transform().setPosition(cricket::ground::kBatPoint);
    auto& hits = bat.addComponent<cricket::HitData>();
    hits.hits = cricket::StandardHits();
    pitches = &test.create("Pitches").addComponent<cricket::PitchData>();
    GameObject& ballObject = test.create("Ball");
    ballObject.addComponent<engine::SphereCollider>(0.05f);
    auto& ball = ballObject.addComponent<cricket::Ball1>();

    GameObject& canvas = test.create("Canvas");
    canvas.addComponent<engine::Canvas>();
    GameObject& container = test.create("Card");
    container.transform().setParent(&canvas.transform(), false);
    GameObject& line = test.create("Line");
    line.transform().setParent(&canvas.transform(), false);
    line.addComponent<engine::RectTransform>();
    // This line is the template for the batter lines that the tests later find in
    // uiInfo.batterPanels. Three texts are enough, since a panel counts without the others.
    auto& panel = line.addComponent<cricket::BatterPanel>();
    panel.tName = &childText(line, "Name");
    panel.tRuns = &childText(line, "Runs");
    panel.tOutReason = &childText(line, "Out");

    GameObject& directorObject = test.create("Director");
    director = &directorObject.addComponent<GameManager1>();
    // All references are filled before the step at the end of the constructor, so the director
    // does not live through a frame with them empty.
    director->pitchData = pitches;
    director->hitdata = &hits;
    director->ball = &ball;
    cricket::UIInfo& ui = director->uiInfo;
    ui.batterPanelContainer = &container.addComponent<engine::RectTransform>();
    ui.batterPanelTemplate = &panel;
    ui.overStatus = &childText(directorObject, "Overs");
    ui.currentRuns = &childText(directorObject, "Score");
    ui.numberOut = &childText(directorObject, "Wickets");
    ui.numberGameWins = &childText(directorObject, "Wins");
    for (auto& slot : ui.runsPerBowl) slot = &childText(directorObject, "Ball");
    test.step();
  }

  engine::Text& childText(GameObject& parent, const std::string& name) {
    GameObject& child = test.create(name);
    child.transform().setParent(&parent.transform(), false);
    return child.addComponent<engine::Text>("");
  }

  // Plays as a person would: taps whatever waits for a tap, lets the bowler release each delivery
  // and swings so that the bat meets the ball `contactAfterRelease(ball)` seconds after release
  // (none: no swing), until `done` or a time limit.
  using ContactPlan = std::function<std::optional<float>(int ball)>;
  void play(const ContactPlan& contactAfterRelease, const std::function<bool()>& done, double limit = 600.0) {
    int released = 0;
    bool swungThisBall = false;
    bool tapHeld = false;
    // The limit is in game time. Running into it raises no failure here, so callers have to check
    // the state they waited for.
    const double end = test.time().time() + limit;
    while (!done() && test.time().time() < end) {
      // A tap takes two frames, press and then release. The release comes first in the chain, so a
      // key held down is let go before the director's next wait is answered with a new press.
      if (tapHeld) {
        script.releaseKey(engine::KeyCode::Space);
        tapHeld = false;
      } else if (director->waitingForTap()) {
        script.pressKey(engine::KeyCode::Space);
        tapHeld = true;
      }
      // A rise in the director's count means a new ball is due: it is released once and the one
      // swing per ball becomes available again.
      if (director->ballsThrown() > released) {
        released = director->ballsThrown();
        swungThisBall = false;
        GameManager1::PitchNow();
      }
      if (director->ballInFlight() && !swungThisBall) {
        // The plan is asked again on each frame until the swing, so it may be called many times
        // for one ball. A plan with a fixed answer swings at that time; one that draws at random
        // gets a new draw each frame.
        const std::optional<float> contact = contactAfterRelease(released);
        // The small slack absorbs rounding between the float plan and the double clock, which
        // could otherwise delay the contact by a frame.
        if (contact && test.time().time() - director->releaseTime() >= *contact - 1e-4) {
          if (side == StrikeType::Right) {
            director->SwingRight();
          } else {
            director->SwingLeft();
          }
          // Contact is signalled in the same frame as the swing, so the planned time is the time
          // of contact, with no swing to wait for.
          GameManager1::HitNow();
          swungThisBall = true;
        }
      }
      // Stepping comes last so that the key, release and swing set above are in force for this
      // frame.
      test.step();
    }
  }
  void playBalls(int balls, const ContactPlan& plan) {
    // Counts on from the balls already bowled, and also waits for the last of them to end. With 0
    // it bowls nothing new and just sees the present ball out.
    const int until = director->ballsThrown() + balls;
    play(plan, [&] { return director->ballsThrown() >= until && director->bowlIsOver(); });
  }
  void startSingleMatch(int overs = 4) {
    director->oversPerGame = overs;
    director->SetBattingTeam(0);
    director->SetFieldingTeam(1);
    director->StartGame();
  }
  static ContactPlan every(float seconds) {
    // The time is captured by value, because the plan outlives this call.
    return [seconds](int) { return seconds; };
  }
  void stepSeconds(double seconds) {
    const double end = test.time().time() + seconds;
    while (test.time().time() < end) test.step();
  }

  testing_support::TestWorld test{1.0 / 60.0};
  engine::ScriptedInput script;
  // These pointers do not own anything; the world does. Once a test destroys the director's
  // object, director must not be used again.
  cricket::TeamData* teamData = nullptr;
  // The side of the next swing.
  StrikeType side = StrikeType::Left;
  cricket::TournamentManager* tournament = nullptr;
  cricket::PitchData* pitches = nullptr;
  GameManager1* director = nullptr;
};

TEST(MatchTest, EachStrokeScoresWhatItsNameSaysAndMovesTheStrikeOnlyOnOddRuns) {
  struct Case {
    HitType hit;
    int runs;
    bool strikerOut;
    int nextStriker;
    int sixes;
    int fours;
  };
  // The last two rows keep two kinds of nothing apart: outRight2 costs the wicket, while a window
  // whose result is NONE leaves the batter in.
  const Case cases[] = {
      {HitType::sixLeftBack, 6, false, 0, 1, 0}, {HitType::fourRightWall, 4, false, 0, 0, 1},
      {HitType::threeLeft, 3, false, 0, 0, 0},   {HitType::twoRightFielder, 2, false, 0, 0, 0},
      {HitType::outRight2, 0, true, 1, 0, 0},    {HitType::NONE, 0, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(cricket::HitTypeName(c.hit)));
    // A fresh scene for each case keeps score, wickets and striker from carrying over.
    MatchScene m;
    m.pitches->pitches = {oneWindowPitch(c.hit)};
    m.startSingleMatch();
    m.playBalls(1, MatchScene::every(0.8f));
    cricket::BatterPanel& opener = *m.director->uiInfo.batterPanels[0];
    EXPECT_EQ(m.director->currentRuns(), c.runs);
    EXPECT_EQ(opener.Runs(), c.runs) << "the hitter is credited";
    EXPECT_EQ(opener.Sixes(), c.sixes);
    EXPECT_EQ(opener.Fours(), c.fours);
    EXPECT_EQ(m.director->playerTeam().players[0].isOut, c.strikerOut);
    m.play(MatchScene::every(0.8f), [&] { return m.director->waitingForTap(); });
    EXPECT_EQ(m.director->currentBatterIndex(), c.nextStriker) << "the striker of the next ball";
    if (c.strikerOut) {
      EXPECT_EQ(opener.tOutReason->text(), "Bowled by " + m.director->currentBowler().name);
    }
  }
}

TEST(MatchTest, AMissedWicketBallIsOutAndAContactAfterTheStumpsBrokeScoresNothing) {
  struct Case {
    std::optional<float> contact;
    const char* what;
  };
  // The window stays open after the stumps break at 1 s: a late contact must not add runs too.
  for (const Case& c : {Case{std::nullopt, "no swing"}, Case{1.4f, "a swing after the stumps broke"}}) {
    SCOPED_TRACE(c.what);
    MatchScene m;
    // The late contact at 1.4 s is inside this window, so without the broken stumps it would bring
    // a six.
    m.pitches->pitches = {oneWindowPitch(HitType::sixRightFront, 0.2f, 2.5f, true)};
    m.startSingleMatch();
    m.playBalls(1, [&](int) { return c.contact; });
    EXPECT_TRUE(m.director->playerTeam().players[0].isOut);
    // Finding the phrase at position 0 is a test for how the text starts; what follows it is left
    // open.
    EXPECT_EQ(m.director->uiInfo.batterPanels[0]->tOutReason->text().rfind("Wicket hit by ", 0), 0u);
    // Runs can arrive some time after the contact, so the score is read after waiting long enough
    // for stray ones to show.
    m.stepSeconds(3.0);
    EXPECT_EQ(m.director->currentRuns(), 0);
  }
}

TEST(MatchTest, TheRunsMustPassTheTargetAndALateWinningStrokeOnTheLastBallCounts) {
  MatchScene m;
  m.tournament->runsRequiredProgression = {6};
  // Contact at 2.2 s: its runs land after the ball's 3 s are up.
  m.pitches->pitches = {oneWindowPitch(HitType::sixLeftFront, 2.0f, 2.5f)};
  m.startSingleMatch(1);
  m.playBalls(1, MatchScene::every(2.2f));
  EXPECT_EQ(m.director->currentRuns(), 6);
  EXPECT_FALSE(m.director->won()) << "reaching the target exactly is not enough";
  EXPECT_FALSE(m.director->gameIsOver());
  // Four balls without a swing follow the first, so the stroke after them is on the sixth and last
  // ball of the single over. It lifts the score from 6, level with the target, to 12.
  m.playBalls(4, [](int) { return std::nullopt; });
  m.playBalls(1, MatchScene::every(2.2f));
  m.stepSeconds(0.5);
  EXPECT_EQ(m.director->currentRuns(), 12);
  EXPECT_TRUE(m.director->won()) << "the six on the last ball wins the match";
  EXPECT_TRUE(m.director->gameIsOver());
  EXPECT_EQ(m.director->ballsThrown(), 6);
  EXPECT_EQ(m.director->uiInfo.overStatus->text(), "1.0");
}

TEST(MatchTest, TheInningsEndsWhenTheOversRunOutOrAtTheTenthWicket) {
  struct Case {
    HitType hit;
    int balls;
    const char* overs;
    const char* wickets;
  };
  for (const Case& c : {Case{HitType::NONE, 24, "4.0", "0"}, Case{HitType::outLeft, 10, "1.4", "10"}}) {
    SCOPED_TRACE(cricket::HitTypeName(c.hit));
    MatchScene m;
    m.pitches->pitches = {oneWindowPitch(c.hit)};
    m.startSingleMatch();
    m.play(MatchScene::every(0.8f), [&] { return m.director->gameIsOver() && m.director->waitingForTap(); });
    EXPECT_EQ(m.director->ballsThrown(), c.balls);
    // Overs read as complete overs, a point and the balls of the next one: ten balls are one over
    // and four, "1.4", and 24 are "4.0".
    EXPECT_EQ(m.director->uiInfo.overStatus->text(), c.overs);
    EXPECT_EQ(m.director->uiInfo.numberOut->text(), c.wickets);
    EXPECT_FALSE(m.director->won());
  }
}

TEST(MatchTest, ASingleMatchNeverDrawsTheBattingTeamAsItsOpponent) {
  MatchScene m;
  // The opponent is drawn at random, hence the many rounds. If a team could draw itself one time
  // in 14, sixty rounds would pass by luck only about once in a hundred.
  for (int round = 0; round < 60; ++round) {
    // This director has no scoreboard, ball or deliveries wired, so StartGame has to settle the
    // teams without them.
    GameManager1& director = m.test.create("Director").addComponent<GameManager1>();
    director.SetBattingTeam(round % 14);
    director.StartGame();
    EXPECT_NE(director.fieldTeam().name, director.playerTeam().name);
    m.test.world().destroy(director.gameObject());
    m.test.step();
  }
}

TEST(MatchTest, ABallInFlightWhenTheDirectorGoesEndsNothingAfterwards) {
  MatchScene m;
  m.pitches->pitches = {oneWindowPitch(HitType::NONE)};
  m.startSingleMatch();
  // Stops as soon as the ball is in the air, so its end is still to come when the director is
  // destroyed.
  m.play([](int) { return std::nullopt; }, [&] { return m.director->ballInFlight(); });
  m.test.world().destroy(m.director->gameObject());
  m.test.step();
  GameManager1& next = m.test.create("Next").addComponent<GameManager1>();
  // Four seconds outlast the ball's three, so a timer left running would have reached the new
  // director by now.
  m.stepSeconds(4.0);
  EXPECT_EQ(next.currentPitchInOver(), 0);
  EXPECT_FALSE(next.bowlIsOver());
}

TEST(MatchTest, OnlyTheFirstSwingAtABallCounts) {
  MatchScene m;
  Pitch pitch = oneWindowPitch(HitType::NONE);
  // With a window for the right side alone, the left swing finds nothing, while a right swing at
  // 0.5 s would score six if it were still allowed.
  pitch.strikeTimes = {{{0.2f, 2.5f}, StrikeType::Right, HitType::sixRightFront}};
  m.pitches->pitches = {pitch};
  m.startSingleMatch();
  m.play([](int) { return std::nullopt; }, [&] { return m.director->ballInFlight(); });
  m.stepSeconds(0.5);
  m.director->SwingLeft();
  m.director->SwingRight();
  GameManager1::HitNow();
  // Lets the present ball finish without bowling another.
  m.playBalls(0, [](int) { return std::nullopt; });
  m.stepSeconds(3.0);
  EXPECT_EQ(m.director->currentRuns(), 0) << "the right swing after a left one is ignored";
}

TEST(MatchTest, AWonTournamentMatchLeadsToTheNextOpponentWithTheWinsShownOneMatchBehind) {
  MatchScene m;
  // One six passes 5 and wins the first match, but 6 does not pass 11, so the second is still
  // running when its first runs are checked.
  m.tournament->runsRequiredProgression = {5, 11};
  m.pitches->pitches = {oneWindowPitch(HitType::sixLeftBack)};
  m.director->SetBattingTeam(0);
  m.director->SetTournamentMode(true);
  m.director->StartGame();
  const std::string firstOpponent = m.director->fieldTeam().name;
  EXPECT_NE(firstOpponent, m.director->playerTeam().name);
  EXPECT_EQ(m.director->target(), 5);
  m.play(MatchScene::every(0.8f), [&] { return cricket::TournamentManager::wins == 1; });
  EXPECT_EQ(m.director->uiInfo.numberGameWins->text(), "0") << "shown before the win is counted";
  EXPECT_NE(m.director->fieldTeam().name, firstOpponent);
  EXPECT_EQ(m.director->target(), 11);
  m.play(MatchScene::every(0.8f), [&] { return m.director->currentRuns() > 0; });
  EXPECT_EQ(m.director->currentRuns(), 6) << "the next match starts from nothing";
}

TEST(MatchTest, APressThatClosesAnAdvertIsNoAnswerToTheScreenWaitingBeneathIt) {
  auto adverts = std::make_shared<engine::TestAdNetwork>();
  // The network is set before the AdsManager component exists, so the manager does not start out
  // with another one.
  shell::AdsManager::setNetwork(adverts);
  MatchScene m;
  m.test.create("AdsManager").addComponent<shell::AdsManager>();
  m.pitches->pitches = {oneWindowPitch(HitType::NONE)};
  m.startSingleMatch();
  m.stepSeconds(0.5);
  ASSERT_TRUE(m.director->waitingForTap()) << "the batting card waits for the first ball";
  shell::AdsManager::Instance()->ShowInterstitail("test");
  // The test decides when loading finishes; the advert is up after the following step.
  adverts->finishInterstitialLoad();
  m.test.step();
  ASSERT_TRUE(adverts->interstitialShowing());
  // Press and release each get a frame of their own, so the second call counts as a new press and
  // not as the same key still held.
  const auto press = [&] {
    m.script.pressKey(engine::KeyCode::Space);
    m.test.step();
    m.script.releaseKey(engine::KeyCode::Space);
    m.test.step();
  };
  press();
  EXPECT_FALSE(adverts->interstitialShowing()) << "the press closed the advert";
  EXPECT_TRUE(m.director->waitingForTap()) << "and was not taken as the tap the card waits for";
  press();
  EXPECT_FALSE(m.director->waitingForTap()) << "the next press is the card's";
}

// A player who meets every delivery on its side at its arrival wins the first chase nearly every
// time; one who swings at random rarely does.
TEST(MatchTest, PerfectTimingWinsTheFirstChaseAndRandomTimingRarelyDoes) {
  constexpr int kMatches = 10;
  auto winsOf = [](bool perfect) {
    int wins = 0;
    for (int match = 0; match < kMatches; ++match) {
      // Match i gets seed i + 1 for both kinds of player, which makes the outcome repeatable.
      engine::Random::global().seed(std::uint64_t(match + 1));
      MatchScene m;
      m.tournament->runsRequiredProgression = {8};
      m.pitches->pitches = cricket::StandardPitches();
      m.startSingleMatch();
      m.play(
          [&](int) -> std::optional<float> {
            const Pitch& pitch = *m.director->currentPitch();
            if (perfect) {
              // A front window for either side is answered with a left swing, which it accepts as
              // well.
              m.side = pitch.strikeTimes.front().onInputType == StrikeType::Right ? StrikeType::Right
                                                                                  : StrikeType::Left;
              return cricket::ArrivalTime(pitch);
            }
            m.side = engine::Random::global().value() < 0.5f ? StrikeType::Left : StrikeType::Right;
            // Drawn anew on each frame of the flight, so the swing comes on the first frame whose
            // draw has already passed. At 0.5 s that is a chance of 0.3 / 2.6, about 12 percent a
            // frame.
            return engine::Random::global().range(0.2f, 2.8f);
          },
          [&] { return m.director->gameIsOver() && m.director->waitingForTap(); });
      wins += m.director->won() ? 1 : 0;
    }
    return wins;
  };
  EXPECT_GE(winsOf(true), kMatches - 1);
  // Integer division makes this at most 2 wins in 10, against at least 9 for perfect timing.
  EXPECT_LE(winsOf(false), kMatches / 4);
}

TEST(MatchTest, TheTracedBallsAndRunsAddUpToTheScoreboard) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "cricket-match-trace.jsonl";
  ASSERT_TRUE(engine::trace::open(file));
  MatchScene m;
  // Four overs of sixes give 24 * 6 = 144, so the target is out of reach and the innings cannot
  // end early by a win.
  m.tournament->runsRequiredProgression = {1000};
  m.pitches->pitches = cricket::StandardPitches();
  m.startSingleMatch();
  m.play(
      [&](int ball) -> std::optional<float> {
        // Shifts the contact around the arrival in a cycle: ball 1 is 0.04 s early, ball 2 exact,
        // ball 3 0.04 s late, ball 4 0.08 s late and ball 5 0.08 s early. That mixes different
        // results into the trace.
        return cricket::ArrivalTime(*m.director->currentPitch()) + 0.04f * float(ball % 5 - 2);
      },
      [&] { return m.director->gameIsOver() && m.director->waitingForTap(); });
  // Closed before reading, so that the file holds all of the events.
  engine::trace::close();

  int deliveries = 0;
  int runs = 0;
  int wickets = 0;
  nlohmann::json end;
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json event = nlohmann::json::parse(line);
    const std::string name = event.value("event", "");
    if (name == "delivery") ++deliveries;
    if (name == "runs") {
      runs += event["runs"].get<int>();
      // Each event carries the running total, so a lost or repeated one shows at the first line
      // where the sums part, not just at the end.
      EXPECT_EQ(event["total"].get<int>(), runs);
    }
    if (name == "wicket") ++wickets;
    if (name == "innings_end") end = event;
  }
  std::filesystem::remove(file);
  EXPECT_EQ(deliveries, m.director->ballsThrown());
  EXPECT_EQ(runs, m.director->currentRuns());
  EXPECT_GT(runs, 0);
  EXPECT_EQ(std::to_string(wickets), m.director->uiInfo.numberOut->text());
  // Stops here if no innings end was traced, as the lookups below need that event.
  ASSERT_FALSE(end.is_null());
  EXPECT_EQ(end["runs"].get<int>(), runs);
  EXPECT_EQ(end["target"].get<int>(), 1000);
  EXPECT_FALSE(end["won"].get<bool>());
  EXPECT_EQ(end["overs"].get<std::string>(), m.director->uiInfo.overStatus->text());
}

}  // namespace

namespace {

// A figure drawn from one of the cricket sheets, standing ready.
lib::AnimatedSprite& figure(MatchScene& m, const char* name, const art::CricketSheet& drawn) {
  GameObject& object = m.test.create(name);
  auto& sheet = object.addComponent<lib::SpriteSheet>();
  drawn.applyTo(sheet);
  auto& sprite = object.addComponent<lib::AnimatedSprite>();
  // Sheet and start animation are set before the next step, so the figure's first frame already
  // has both.
  sprite.sheet = &sheet;
  sprite.startAnimation = "Idle";
  return sprite;
}

std::string playing(const lib::AnimatedSprite& sprite) {
  const lib::SpriteAnimation* animation = sprite.currentAnimation();
  // With no animation running the name is empty, so the comparison fails with a readable message
  // instead of following a null pointer.
  return animation ? animation->name : "";
}

}  // namespace

TEST(MatchTest, TheBatterAndTheUmpireShowTheResultOfTheBallAndStandReadyForTheNext) {
  struct Case {
    HitType hit;
    bool hitsWicket;
    const char* batterAfter;
    const char* umpireAfter;
  };
  // The rows separate the two figures: a six moves both, a four just the batter, and two runs
  // leave both standing ready.
  const Case cases[] = {{HitType::NONE, true, "Bowled", "Out"},
                        {HitType::sixLeftBack, false, "Celebrate", "Six"},
                        {HitType::fourLeftWall, false, "Celebrate", "Idle"},
                        {HitType::twoLeftFielder, false, "Idle", "Idle"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(cricket::HitTypeName(c.hit)));
    MatchScene m;
    lib::AnimatedSprite& batter = figure(m, "Batter", art::CricketSprites::batter());
    lib::AnimatedSprite& umpire = figure(m, "Umpire", art::CricketSprites::umpire());
    m.director->batter = &batter;
    m.director->umpire = &umpire;
    // The figures get a frame to start on "Idle" before the match begins.
    m.test.step();
    m.pitches->pitches = {oneWindowPitch(c.hit, 0.2f, 2.5f, c.hitsWicket)};
    m.startSingleMatch();
    m.playBalls(1, c.hitsWicket ? MatchScene::ContactPlan([](int) { return std::nullopt; })
                                : MatchScene::every(0.3f));
    // The ball has ended: a plain stroke's swing is over, a reaction holds or loops.
    EXPECT_EQ(playing(batter), c.batterAfter);
    EXPECT_EQ(playing(umpire), c.umpireAfter);
    // The reactions may last until the next delivery. Once the second ball is counted, one more
    // step gives both figures time to be back at the ready.
    m.play(MatchScene::every(0.3f), [&] { return m.director->ballsThrown() >= 2; });
    m.test.step();
    EXPECT_EQ(playing(batter), "Idle");
    EXPECT_EQ(playing(umpire), "Idle");
  }
}
