/*
 * Runs an innings as a chain of coroutines, from the chosen teams to the win or loss screen and,
 * in a tournament, on to the next opponent. RunGame plays ball after ball through PlayBall, which
 * waits for a tap, bowls and sleeps until bowlIsOver_ is set. The ball's fate is settled outside
 * that chain: PitchNow releases it, HitNow starts AttemptHit, a timer may call HitWicket, and the
 * ballEnded event reaches EndBowl. These paths meet in shared flags: pitchWasHit_ and ballDecided_
 * settle whether bat or stumps came first, and runsPending_ holds the ball's end back until its
 * runs are booked.
 */
#include "cricket/match/GameManager1.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "cricket/match/Ball1.h"
#include "cricket/match/BatterPanel.h"
#include "cricket/match/HitData.h"
#include "cricket/match/PitchData.h"
#include "cricket/match/TeamData.h"
#include "cricket/match/TeamPanel.h"
#include "cricket/tournament/TournamentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "lib/extensions/ArrayExtensions.h"
#include "lib/sprites/AnimatedSprite.h"
#include "shell/AdsManager.h"
#include "shell/PauseScript.h"

namespace cricket {

namespace {

// A ball that brings no runs keeps this dash, since only AddRuns writes a number over it.
constexpr const char* kNoRunsYet = "-";
// Left, right and middle: any of them answers a screen that waits for a tap.
constexpr std::array<int, 3> kMouseButtons = {0, 1, 2};

// Like write and play below, skips a reference that is not set, so callers need no test of their
// own.
void show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

void write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}

void play(const engine::Ref<lib::AnimatedSprite>& figure, const std::string& animation) {
  if (figure) figure->PlayAnimation(animation, 0, 1.0f);
}

double now() {
  return engine::World::current().time().time();
}

// A press on a screen control (the pause and speed buttons) is the control's.
bool onAControl(engine::Vector2 screenPoint) {
  engine::UiSystem* ui = engine::UiSystem::current();
  // Without a UI system there is no control to press, so the press counts for the match.
  return ui != nullptr && ui->pointerTargetAt(screenPoint) != nullptr;
}

void setTeamMaterial(const std::shared_ptr<engine::Material>& material, const Team& team) {
  if (!material) return;
  material->setColor("_Primary", team.jersey);
  material->setColor("_Secondary", team.sleeve);
  material->setColor("_Skin", team.skin);
}

const char* sideName(Pitch::StrikeType strike) {
  return strike == Pitch::StrikeType::Right ? "right" : "left";
}

}  // namespace

// PitchNow, HitNow and EndBowl are static and reach the match through single, so it is set before
// the ballEnded subscription can call EndBowl. The tokens are kept for onDestroy to unsubscribe
// with.
void GameManager1::onCreate() {
  single = this;
  ballEndedToken_ = BallForce::ballEnded.subscribe(*this, [] { EndBowl(); });
  battingChosenToken_ = TeamPanel::battingTeamChosen.subscribe(*this, [this](int i) { SetBattingTeam(i); });
  fieldingChosenToken_ =
      TeamPanel::fieldingTeamChosen.subscribe(*this, [this](int i) { SetFieldingTeam(i); });
}

void GameManager1::onStart() {
  uiInfo.Init();
  show(uiInfo.batOrderDisplayControl, false);
  show(uiInfo.gameplayDisplayControl, false);
  show(uiInfo.ingameScoreboardEnable, false);
}

void GameManager1::onFrame() {
  const engine::Input& input = engine::Input::current();
  if (input.getKeyDown(engine::KeyCode::LeftArrow)) SwingLeft();
  if (input.getKeyDown(engine::KeyCode::RightArrow)) SwingRight();
}

void GameManager1::onDestroy() {
  // The ball's timer lives on the library's host; it must not end a ball of the next scene.
  BallForce::CancelEndBowlSoon();
  BallForce::ballEnded.unsubscribe(ballEndedToken_);
  TeamPanel::battingTeamChosen.unsubscribe(battingChosenToken_);
  TeamPanel::fieldingTeamChosen.unsubscribe(fieldingChosenToken_);
}

void GameManager1::reflect(engine::TypeBuilder<GameManager1>& t) {
  t.operation("StartGame", &GameManager1::StartGame)
      .operation("SwingLeft", &GameManager1::SwingLeft)
      .operation("SwingRight", &GameManager1::SwingRight);
}

// The label shows completed overs and balls, so currentOver_, which counts from 1, must be up to
// date first: two balls into the third over it reads "2.2".
void GameManager1::setCurrentPitchInOver(int balls) {
  currentPitchInOver_ = balls;
  write(uiInfo.overStatus, std::to_string(currentOver_ - 1) + "." + std::to_string(balls));
}

// The rate is runs per ball bowled, not per over: 9 runs off 6 balls give 1.5. A call with an
// unchanged total still matters, because ballsThrown_ may have grown since the last write.
void GameManager1::setCurrentRuns(int runs) {
  currentRuns_ = runs;
  write(uiInfo.currentRuns, std::to_string(runs));
  write(uiInfo.runRate, ballsThrown_ == 0 ? "0" : engine::text::fixed1(double(runs) / ballsThrown_));
}

// Null for an index outside the panels, such as the -1 both batter indices hold before NextBatter
// picks the openers, and for an empty slot; callers test for it.
BatterPanel* GameManager1::lineOf(int batterIndex) const {
  if (!lib::IsValidIndexFor(batterIndex, uiInfo.batterPanels)) return nullptr;
  return uiInfo.batterPanels[std::size_t(batterIndex)].get();
}

// A score to be beaten, not matched: AddRuns and EndOfInnings both compare with greater than, so
// against a target of 40 a total of 40 loses and 41 wins.
int GameManager1::target() const {
  return isTourney_ ? TournamentManager::RequiredRuns() : nonTourneyRR_;
}

void GameManager1::SetBattingTeam(int teamIndex) {
  const Team* team = TeamData::teamAt(teamIndex);
  if (team == nullptr) return;
  playerTeamIndex_ = teamIndex;
  playerTeam_ = *team;
  write(uiInfo.teamName, playerTeam_.name);
  setTeamMaterial(batterMaterial, playerTeam_);
  for (std::size_t k = 0; k < playerTeam_.players.size(); ++k) {
    // Cleared before the panel test, so players beyond the last panel start not out as well; they
    // merely have no line to show.
    playerTeam_.players[k].isOut = false;
    BatterPanel* line = lineOf(int(k));
    if (line == nullptr) continue;
    line->Reset();
    write(line->tName, playerTeam_.players[k].name);
  }
  write(uiInfo.teamShorthandName, playerTeam_.shortName);
}

void GameManager1::SetFieldingTeam(int teamIndex) {
  const Team* team = TeamData::teamAt(teamIndex);
  if (team == nullptr) return;
  fieldTeam_ = *team;
  fieldTeamChosen_ = true;
  write(uiInfo.opposingTeamName, fieldTeam_.name);
  write(uiInfo.opposingTeamShorthandName, fieldTeam_.shortName);
  setTeamMaterial(fielderMaterial, fieldTeam_);
}

// The batting team must be set by now: its index goes to the tournament, or is left out of the
// random draw so that the drawn opponent differs from it. The draw happens only when no fielding
// team has been chosen.
void GameManager1::StartGame() {
  gameIsOver_ = false;
  if (isTourney_ && TournamentManager::single) {
    TournamentManager::single->Restart(playerTeamIndex_);
    SetFieldingTeam(TournamentManager::single->FindFirstOpponent());
  } else if (!fieldTeamChosen_) {
    std::vector<int> teams;
    for (int i = 0; i < kTeamsToDrawFrom; ++i) teams.push_back(i);
    SetFieldingTeam(lib::RandomElement(lib::Without(teams, {playerTeamIndex_})));
  }
  startRoutine(RunGame());
}

// The order matters: ballsThrown_ is zeroed before setCurrentRuns so that the rate reads "0", a
// single match's target is drawn before target() is written out, and currentOver_ is 1 before
// setCurrentPitchInOver makes the label "0.0".
void GameManager1::setUpInnings() {
  ballsThrown_ = 0;
  if (!isTourney_ && TournamentManager::single) {
    nonTourneyRR_ = lib::RandomElement(TournamentManager::single->runsRequiredProgression);
  }
  write(uiInfo.requiredRuns, std::to_string(target()));
  currentOver_ = 1;
  setCurrentRuns(0);
  setCurrentPitchInOver(0);
  // An invalid partner index makes NextBatter send in the openers instead of looking for a
  // replacement.
  currentBatterIndex_ = otherBatterIndex_ = -1;
  currentBowlerIndex_ = engine::Random::global().range(0, int(fieldTeam_.players.size()));
  if (!fieldTeam_.players.empty()) write(uiInfo.bowler, currentBowler().name);
  for (const auto& text : uiInfo.runsPerBowl) write(text, kNoRunsYet);
  for (Player1& player : playerTeam_.players) player.isOut = false;
  write(uiInfo.numberOut, "0");
  for (const auto& line : uiInfo.batterPanels) {
    if (!line) continue;
    line->Reset();
    if (line->colorThisToShowOutStatus) line->colorThisToShowOutStatus->setColor(uiInfo.inColor);
  }
  gameIsOver_ = false;
  won_ = false;
}

engine::Routine GameManager1::RunGame() {
  setUpInnings();
  if (isTourney_) {
    traceTournament();
    show(TournamentManager::InFinals() ? uiInfo.betweenFinalsMatchesEnable : uiInfo.betweenPoolMatchesEnable,
         true);
    co_await WaitInput();
    show(uiInfo.betweenFinalsMatchesEnable, false);
    show(uiInfo.betweenPoolMatchesEnable, false);
  }
  show(uiInfo.ingameScoreboardEnable, true);
  // The outer loop turns once per incoming batter, the inner one once per ball. The check before
  // each ball ends the innings when fewer than two batters are left, as a lone batter has no
  // partner, or when the overs are used up; a side of eleven thus bats until ten are out.
  while (!gameIsOver_) {
    NextBatter();
    while (!currentBatter().isOut && !gameIsOver_) {
      const int notOut = battersNotOut();
      showWicketsFallen();
      if (notOut < 2 || currentOver_ > oversPerGame) {
        gameIsOver_ = true;
        break;
      }
      co_await PlayBall();
    }
  }
  co_await EndOfInnings();
}

engine::Routine GameManager1::PlayBall() {
  if (uiInfo.wicketImage) uiInfo.wicketImage->setSprite(uiInfo.wicketNormal);
  ShowScorePanel(true);
  co_await WaitInput();
  ShowScorePanel(false);
  // Both flags are cleared before the pause, so an arrow key pressed during the run-up already
  // uses up this ball's one swing.
  bowlIsOver_ = false;
  swung_ = false;
  show(uiInfo.gameplayDisplayControl, true);
  const float pause = engine::Random::global().range(kShortestPauseBeforeBall, kLongestPauseBeforeBall);
  // The run-up is part of the random pause, not added to it: with a pause of 3 seconds and a
  // run-up of 1, the bowler stands for 2 and runs for 1. The clamp keeps the first wait from going
  // negative.
  const float runUp = std::clamp(runUpSeconds, 0.0f, pause);
  if (runUp > 0.0f && pitcher) {
    co_await engine::seconds(pause - runUp);
    pitcher->PlayAnimation(runUpAnimation, 0, 1.0f);
    co_await engine::seconds(runUp);
  } else {
    co_await engine::seconds(pause);
  }
  RandomPitch();
  co_await engine::until([this] { return bowlIsOver_; });
  show(uiInfo.gameplayDisplayControl, false);
}

// A loss, or a win outside a tournament, reloads the scene. A tournament win with an opponent left
// starts the next innings in the same scene; with none left, the victory panel is shown if the
// tournament is won, and then the scene reloads.
engine::Routine GameManager1::EndOfInnings() {
  show(uiInfo.ingameScoreboardEnable, false);
  gameIsOver_ = true;
  if (currentRuns_ > target()) won_ = true;
  engine::trace::event("innings_end", {{"runs", currentRuns_},
                                       {"target", target()},
                                       {"won", won_},
                                       {"overs", uiInfo.overStatus ? uiInfo.overStatus->text() : ""}});
  if (won_) {
    show(uiInfo.enableToShowWin, true);
    requestAdvert();
  } else {
    show(uiInfo.enableToShowLoss, true);
  }
  co_await WaitInput();
  show(uiInfo.enableToShowWin, false);
  show(uiInfo.enableToShowLoss, false);
  engine::World& world = engine::World::current();
  if (!won_) {
    // A loss always ends a tournament run; the tournament still hears of it.
    if (isTourney_ && TournamentManager::single) TournamentManager::single->FindNextOpponent(false);
    world.reloadScene();
    co_return;
  }
  if (!isTourney_ || !TournamentManager::single) {
    world.reloadScene();
    co_return;
  }
  write(uiInfo.numberGameWins, std::to_string(TournamentManager::wins));
  write(uiInfo.numberGameLosses, std::to_string(TournamentManager::losses));
  const int next = TournamentManager::single->FindNextOpponent(true);
  if (next >= 0) {
    SetFieldingTeam(next);
    // A fresh routine takes over and this one ends. Its setUpInnings clears the score, wickets and
    // overs of the innings just played.
    startRoutine(RunGame());
    co_return;
  }
  if (TournamentManager::WonTourney()) {
    show(uiInfo.enableToShowCompleteVictory, true);
    co_await WaitInput();
  }
  world.reloadScene();
}

// The ball is counted when its delivery is drawn: the batter's balls and ballsThrown_ rise here,
// while currentPitchInOver_ moves on only in endBowlNow, which is why the trace adds 1. The ball
// itself leaves in PitchNow.
void GameManager1::RandomPitch() {
  if (!pitchData || pitchData->pitches.empty()) return;
  currentPitch_ = lib::RandomElement(pitchData->pitches);
  if (BatterPanel* line = currentBatterInfo()) line->SetBalls(line->Balls() + 1);
  ++ballsThrown_;
  engine::trace::event(
      "delivery",
      {{"over", currentOver_}, {"ball", currentPitchInOver_ + 1}, {"pitch", currentPitch_->name}});
  if (pitcher) pitcher->PlayAnimation("Pitch", 0, 1.0f);
  play(batter, idleAnimation);
  play(umpire, idleAnimation);
}

void GameManager1::NextBatter() {
  const auto& players = playerTeam_.players;
  if (!lib::IsValidIndexFor(otherBatterIndex_, players)) {
    currentBatterIndex_ = 0;
    otherBatterIndex_ = 1;
    RefreshBatterGraphics();
    return;
  }
  BatterPanel* line = currentBatterInfo();
  if (currentBatter().isOut && line && line->colorThisToShowOutStatus) {
    line->colorThisToShowOutStatus->setColor(uiInfo.outColor);
  }
  currentBatterIndex_ = otherBatterIndex_;
  const int count = int(players.size());
  int partner = currentBatterIndex_;
  // Searches onward from the new striker, wrapping at the end of the list and passing over those
  // already out. If 2 is out while batting with 1, then 1 takes strike and the search passes 2 and
  // settles on 3. Coming back to the striker means nobody else is left.
  do {
    partner = (partner + 1) % count;
  } while (partner != currentBatterIndex_ && players[std::size_t(partner)].isOut);
  otherBatterIndex_ = partner;
  // No partner left: the check before the next ball ends the innings.
  if (partner == currentBatterIndex_) return;
  RefreshBatterGraphics();
}

void GameManager1::RefreshBatterGraphics() {
  write(uiInfo.currentBatter, currentBatter().name);
  write(uiInfo.otherBatter, otherBatter().name);
  if (BatterPanel* line = currentBatterInfo(); line && uiInfo.currentBatterScore) {
    uiInfo.currentBatterScore->shadowTarget = line->tRuns;
  }
  if (BatterPanel* line = lineOf(otherBatterIndex_); line && uiInfo.otherBatterScore) {
    uiInfo.otherBatterScore->shadowTarget = line->tRuns;
  }
}

void GameManager1::ShowScorePanel(bool shown) {
  if (BatterPanel* line = currentBatterInfo()) show(line->enableToHighlight, shown);
  if (BatterPanel* line = lineOf(otherBatterIndex_)) show(line->enableToHighlight, shown);
  show(uiInfo.batOrderDisplayControl, shown);
}

bool GameManager1::tapped() {
  // The press that closes an advert shown between balls is the advert's, not an answer to the match.
  if (shell::AdsManager::coversInput()) return false;
  // So are the presses of a pause, through to the one that resumes the game.
  const long long frame = gameObject().world().time().frameCount();
  if (pauseScript && pauseScript->paused) {
    pausedFrame_ = frame;
    return false;
  }
  // With a pause last seen in frame 200, a press in 201 is ignored and one in 202 counts.
  if (frame <= pausedFrame_ + 1) return false;
  const engine::Input& input = engine::Input::current();
  const bool clicked = std::any_of(kMouseButtons.begin(), kMouseButtons.end(),
                                   [&input](int button) { return input.getMouseButtonDown(button); });
  // A click is judged first: on a control it is refused even if a key goes down in the same frame.
  if (clicked) return !onAControl(input.mousePosition());
  if (input.anyKeyDown()) return true;
  return std::any_of(input.touches().begin(), input.touches().end(), [](const engine::Touch& touch) {
    return touch.phase == engine::TouchPhase::Began && !onAControl(touch.position);
  });
}

// Input is not looked at during kTapGuard, so the tap that closed one screen does not run straight
// on into closing the next.
engine::Routine GameManager1::WaitInput() {
  for (const auto& component : uiInfo.enableWhileMenuOpen) {
    if (component) component->setEnabled(true);
  }
  waitingForTap_ = true;
  co_await engine::seconds(kTapGuard);
  co_await engine::until([this] { return tapped(); });
  waitingForTap_ = false;
  for (const auto& component : uiInfo.enableWhileMenuOpen) {
    if (component) component->setEnabled(false);
  }
}

void GameManager1::PitchNow() {
  if (!single || !single->currentPitch_ || !single->ball) return;
  GameManager1& director = *single;
  director.pitchWasHit_ = false;
  director.ballDecided_ = false;
  director.ballInFlight_ = true;
  director.releaseTime_ = now();
  director.ball->gameObject().setActive(true);
  director.currentPitch_->Execute(*director.ball);
  // The timer counts from the release. For the standard "Pace on the stumps" the ball arrives
  // after 17.7 / 24 = 0.7375 seconds, the last stroke window closes at 0.8975 and the stumps break
  // at 0.9175.
  if (director.currentPitch_->hitsWicket) {
    director.invoke([&director] { director.HitWicket(); }, director.currentPitch_->hitsWicketAtTime);
  }
}

// Only records the side and starts the animation; whether bat meets ball is decided in AttemptHit.
// Further presses are ignored until PlayBall clears swung_ for the next ball.
void GameManager1::swing(StrikeType strike) {
  if (swung_) return;
  show(uiInfo.gameplayDisplayControl, false);
  currentStrike_ = strike;
  if (batter)
    batter->PlayAnimation(strike == StrikeType::Left ? swingLeftAnimation : swingRightAnimation, 0, 1.0f);
  swung_ = true;
}

void GameManager1::HitNow() {
  if (single) single->startRoutine(single->AttemptHit());
}

engine::Routine GameManager1::AttemptHit() {
  if (!currentPitch_) co_return;
  // Once the stumps are broken the ball has its result.
  const HitType type = ballDecided_ ? HitType::NONE : currentPitch_->AttemptHit(currentStrike_);
  engine::trace::event("swing", {{"side", sideName(currentStrike_)},
                                 {"t_after_release", now() - releaseTime_},
                                 {"hit", HitTypeName(type)}});
  // Any stroke that connects, a catch included, sets both flags, and pitchWasHit_ makes a pending
  // HitWicket do nothing. A miss sets neither, so the stumps can still be broken.
  if (type != HitType::NONE) {
    if (const Hit* flight = HitData::HitForType(type); flight && ball) flight->ExecuteForceOnly(*ball);
    if (sounds) sounds->batOnBall(type);
    pitchWasHit_ = true;
    ballDecided_ = true;
  }
  switch (OutcomeOf(type)) {
    case StrokeOutcome::Six:
      if (BatterPanel* line = currentBatterInfo()) line->SetSixes(line->Sixes() + 1);
      if (sounds) sounds->boundary();
      co_await AddRuns(6);
      break;
    case StrokeOutcome::Four:
      if (BatterPanel* line = currentBatterInfo()) line->SetFours(line->Fours() + 1);
      if (sounds) sounds->boundary();
      co_await AddRuns(4);
      break;
    case StrokeOutcome::Three:
      // With the exchange for the odd runs, the hitter is credited with the three and keeps the strike.
      std::swap(currentBatterIndex_, otherBatterIndex_);
      co_await AddRuns(3);
      break;
    case StrokeOutcome::Two:
      co_await AddRuns(2);
      break;
    case StrokeOutcome::Out:
      PutCurrentBatterOut("Bowled");
      break;
    case StrokeOutcome::Nothing:
      break;
  }
  setCurrentRuns(currentRuns_);
}

// The runs count as pending before the first wait, so EndBowl holds back a ball that ends
// meanwhile. currentPitchInOver_ therefore still points at this ball when its runs are written
// down.
engine::Routine GameManager1::AddRuns(int runs) {
  ++runsPending_;
  co_await engine::seconds(kRunsShownAfter);
  // The stroke has played out by now: the batter celebrates a boundary, the umpire signals a six.
  if (runs >= 4) play(batter, celebrateAnimation);
  if (runs == 6) play(umpire, umpireSixAnimation);
  write(uiInfo.scoreThisHit, std::to_string(runs));
  if (uiInfo.scoreThisHit) uiInfo.scoreThisHit->gameObject().setActive(true);
  co_await engine::seconds(kRunsShownFor);
  if (uiInfo.scoreThisHit) uiInfo.scoreThisHit->gameObject().setActive(false);
  write(uiInfo.runsPerBowl[std::size_t(currentPitchInOver_)], std::to_string(runs));
  // The exchange comes before the batter's runs are added, and the swap for a three in AttemptHit
  // relies on that. With 0 facing and 1 as partner, the swap puts 1 on strike, the exchange brings
  // 0 back, and 0 gets the three.
  if (runs % 2 == 1) exchangeEnds();
  setCurrentRuns(currentRuns_ + runs);
  if (BatterPanel* line = currentBatterInfo()) line->SetRuns(line->Runs() + runs);
  engine::trace::event("runs", {{"runs", runs}, {"total", currentRuns_}});
  if (currentRuns_ > target()) {
    won_ = true;
    gameIsOver_ = true;
    if (isTourney_) requestAdvert();
  }
  --runsPending_;
  // Delivers the end that EndBowl put off. The target check above has run by then, so RunGame
  // finds gameIsOver_ set when PlayBall returns.
  if (runsPending_ == 0 && endBowlWaiting_) {
    endBowlWaiting_ = false;
    endBowlNow();
  }
}

void GameManager1::exchangeEnds() {
  std::swap(currentBatterIndex_, otherBatterIndex_);
  RefreshBatterGraphics();
}

void GameManager1::HitWicket() {
  if (pitchWasHit_) return;
  // From here a late swing counts as a miss in AttemptHit.
  ballDecided_ = true;
  if (uiInfo.wicketImage) uiInfo.wicketImage->setSprite(uiInfo.wicketHit);
  if (sounds) sounds->stumpsBroken();
  play(batter, bowledAnimation);
  PutCurrentBatterOut("Wicket hit");
  requestAdvert();
}

// Out runs as a routine of its own, so its delays hold up nothing here. isOut changes at once, but
// RunGame reads it only after PlayBall returns, so the next batter comes in once this ball has
// ended.
void GameManager1::PutCurrentBatterOut(const std::string& reason) {
  startRoutine(Out());
  const std::string bowler = fieldTeam_.players.empty() ? "" : currentBowler().name;
  if (BatterPanel* line = currentBatterInfo()) {
    write(line->tOutReason, reason + " by " + bowler);
    line->SetFallOfWicket(currentRuns_);
  }
  currentBatter().isOut = true;
  // At once: the last ball of the innings has no check after it to show the wicket.
  showWicketsFallen();
  engine::trace::event("wicket", {{"reason", reason}, {"batter", currentBatter().name}});
}

engine::Routine GameManager1::Out() {
  co_await engine::seconds(kOutShownAfter);
  show(uiInfo.enableToShowOut, true);
  play(umpire, umpireOutAnimation);
  co_await engine::seconds(kOutShownFor);
  show(uiInfo.enableToShowOut, false);
}

void GameManager1::EndBowl() {
  if (!single) return;
  if (single->runsPending_ > 0) {
    single->endBowlWaiting_ = true;
    return;
  }
  single->endBowlNow();
}

void GameManager1::endBowlNow() {
  ballInFlight_ = false;
  setCurrentPitchInOver(currentPitchInOver_ + 1);
  // The total is unchanged but the rate may not be: 12 runs off 5 balls read 2.4, and a sixth ball
  // without runs makes it 2.0.
  setCurrentRuns(currentRuns_);
  if (currentPitchInOver_ > kLastBallOfOver) {
    // Raised before the ball count returns to 0, so that the label reads "1.0" after the first
    // over. After the last over the remaining steps still run, because PlayBall waits for
    // bowlIsOver_ even when the innings is finished.
    ++currentOver_;
    if (currentOver_ > oversPerGame) EndGame();
    setCurrentPitchInOver(0);
    if (!fieldTeam_.players.empty()) {
      // Bowlers take turns in list order, the first following the last.
      currentBowlerIndex_ = (currentBowlerIndex_ + 1) % int(fieldTeam_.players.size());
      write(uiInfo.bowler, currentBowler().name);
    }
    for (const auto& text : uiInfo.runsPerBowl) write(text, kNoRunsYet);
  }
  bowlIsOver_ = true;
}

void GameManager1::EndGame() {
  gameIsOver_ = true;
  requestAdvert();
}

// Derived from the players' flags rather than counted up: 11 players with 8 not out show 3.
void GameManager1::showWicketsFallen() {
  write(uiInfo.numberOut, std::to_string(int(playerTeam_.players.size()) - battersNotOut()));
}

int GameManager1::battersNotOut() const {
  return int(std::count_if(playerTeam_.players.begin(), playerTeam_.players.end(),
                           [](const Player1& player) { return !player.isOut; }));
}

void GameManager1::traceTournament() const {
  const TournamentManager* tournament = TournamentManager::single.get();
  const char* stage = "pool";
  if (TournamentManager::InFinals() && tournament) {
    // The latest stage is tested first; "quarter" is what remains when neither later list has
    // entries.
    stage = !tournament->finals().empty() ? "final" : !tournament->semiFinals().empty() ? "semi" : "quarter";
  }
  engine::trace::event("tournament", {{"stage", stage},
                                      {"opponent", fieldTeam_.name},
                                      {"wins", TournamentManager::wins},
                                      {"losses", TournamentManager::losses}});
}

void GameManager1::requestAdvert() const {
  if (shell::AdsManager* ads = shell::AdsManager::Instance()) ads->ShowInterstitail(kAdCaller);
}

}  // namespace cricket
