/*
 * Runs the match from one number, the static `_count` of finished kicks: its parity tells who
 * kicks and its half is the round from 0, so count 5 is the computer's kick in the third round.
 * GoalDetermine's finish event scores the kick, stores its outcome and raises the count; NextTurn
 * follows two seconds later and either ends the match or resets the pitch and swaps the roles.
 * Since the count outlives the scene, onStart either sets up a new match or repaints and resumes
 * the one under way.
 */
#include "penalty/SimpleMatchLogic.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "football/menus/SelectTeamManager.h"
#include "penalty/CameraManager.h"
#include "penalty/GoalDetermine.h"
#include "penalty/GoalKeeper.h"
#include "penalty/GoalKeeperHorizontalFly.h"
#include "penalty/GoalKeeperLevel.h"
#include "penalty/RunAfter.h"
#include "penalty/Shoot.h"
#include "penalty/ShootAI.h"
#include "penalty/SlowMotion.h"
#include "penalty/SwitchCamera.h"
#include "penalty/Wall.h"
#include "shell/AdsManager.h"

namespace penalty {

namespace {

constexpr const char* kAdCaller = "SimpleMatchLogic";
// Finalize reads the balance under this key with 0 as the default, so a new name would start
// players from nothing.
constexpr const char* kCoinsKey = "coins";
constexpr int kFrameRate = 60;
constexpr engine::Color kOpen = engine::Color::white();
constexpr engine::Color kGoalColour{0.18f, 0.80f, 0.35f};
constexpr engine::Color kMissColour{0.90f, 0.20f, 0.20f};

void show(engine::Text* label, int value) {
  if (label) label->setText(std::to_string(value));
}

void requestInterstitial() {
  if (shell::AdsManager* ads = shell::AdsManager::Instance()) ads->ShowInterstitail(kAdCaller);
}

void colour(engine::GameObject* circle, engine::Color c) {
  if (!circle) return;
  if (auto* image = circle->getComponentInChildren<engine::Image>(true)) image->setColor(c);
}

}  // namespace

void SimpleMatchLogic::reflect(engine::TypeBuilder<SimpleMatchLogic>& t) {
  t.base<engine::Behaviour>()
      .operation("DoShootAI", &SimpleMatchLogic::DoShootAI)
      .operation("OnChange_ShootAILevel", &SimpleMatchLogic::OnChange_ShootAILevel)
      .operation("OnClick_RestartGame", &SimpleMatchLogic::OnClick_RestartGame);
}

void SimpleMatchLogic::onStart() {
  // A finished match left its counters at the end: entering again starts a new one rather than reading
  // past the circles.
  if (_count >= 2 * maxTurn) resetCounters();
  if (engine::AudioSystem::exists()) engine::AudioSystem::current().setMasterVolume(1.0f);
  engine::Time& time = gameObject().world().time();
  time.setTimeScale(1.0f);
  if (time.targetFrameRate() != kFrameRate) time.setTargetFrameRate(kFrameRate);
  _curveLevel = _curveLevels[0];
  _difficultyShootLevel = _difficultyShootLevels[0];
  finishToken_ = GoalDetermine::EventFinishShoot.subscribe(
      *this, [this](bool isGoal, Area area) { EventShootFinish(isGoal, area); });
  if (GoalKeeperLevel* level = GoalKeeperLevel::share.get()) level->setLevel(0);
  OnChange_ShootAILevel(0.0f);
  showScore();
  // resetCounters has already run for a finished match, so 0 means a fresh start and anything else
  // a match in progress.
  if (_count == 0) {
    if (MyGoal == 0) whitenCircles(mycircles);
    if (AiGoal == 0) whitenCircles(EnemyCircles);
  } else {
    resumeMatch();
  }
  // A match that goes on in a reloaded scene keeps the wall of its round; the ball has already set up
  // its kick from its own start.
  standWallForRound();
}

void SimpleMatchLogic::resumeMatch() {
  for (std::size_t kick = 0; kick < _outcomes.size(); ++kick) {
    // Kicks 0, 1 and 2 are the player's first, the computer's first and the player's second, as in
    // EventShootFinish.
    const int k = static_cast<int>(kick);
    paintCircle(k % 2 == 0, k / 2, _outcomes[kick]);
  }
  showRound();
  startRoutine(giveRolesAtEndOfFrame());
}

engine::Routine SimpleMatchLogic::giveRolesAtEndOfFrame() {
  co_await engine::endOfFrame();
  giveRoles();
}

void SimpleMatchLogic::onDestroy() {
  GoalDetermine::EventFinishShoot.unsubscribe(finishToken_);
}

void SimpleMatchLogic::whitenCircles(const std::vector<engine::Ref<engine::GameObject>>& circles) {
  for (const auto& circle : circles) colour(circle.get(), kOpen);
}

void SimpleMatchLogic::showScore() {
  show(textCountGoalAI.get(), AiGoal);
  show(textCountGoalMe.get(), MyGoal);
}

// Stores this object's own counter but shows the static total, so the label is right only once
// `MyGoal` is up to date.
void SimpleMatchLogic::setCountGoalMe(int value) {
  _countGoalMe = value;
  show(textCountGoalMe.get(), MyGoal);
}

void SimpleMatchLogic::setCountGoalAi(int value) {
  _countGoalAI = value;
  show(textCountGoalAI.get(), AiGoal);
}

int SimpleMatchLogic::shooterLevelFor(float val) {
  // The cast drops the fraction: 0.5 gives 1.5 and so level 1, and level 3 needs the full 1.0.
  // With `val` from 0 to 1 the result fits the four-entry level arrays.
  return static_cast<int>(engine::mathf::lerp(0.0f, 3.0f, val));
}

void SimpleMatchLogic::OnChange_ShootAILevel(float val) {
  const int level = shooterLevelFor(val);
  if (engine::Text* label = textLevelShootAI.get()) label->setText(std::to_string(level));
  _curveLevel = _curveLevels[static_cast<std::size_t>(level)];
  _difficultyShootLevel = _difficultyShootLevels[static_cast<std::size_t>(level)];
}

void SimpleMatchLogic::DoShootAI() {
  if (ShootAI* shooter = ShootAI::shareAI.get())
    shooter->shoot(Direction::Both, _curveLevel, _difficultyShootLevel);
}

void SimpleMatchLogic::paintCircle(bool mine, int round, bool goal) {
  const auto& circles = mine ? mycircles : EnemyCircles;
  // A round without a circle is left unpainted, so the lists may be shorter than the match.
  if (round < 0 || round >= static_cast<int>(circles.size())) return;
  colour(circles[static_cast<std::size_t>(round)].get(), goal ? kGoalColour : kMissColour);
}

void SimpleMatchLogic::EventShootFinish(bool isGoal, Area) {
  // Taken before the count goes up: it is the number of the kick just finished, so 7 is the
  // computer's in round index 3.
  const int c = _count;
  const bool mine = c % 2 == 0;
  if (isGoal) {
    if (mine) {
      setCountGoalMe(CountGoalMe() + 1);
      MyGoal += 1;
    } else {
      setCountGoalAi(CountGoalAi() + 1);
      AiGoal += 1;
    }
    // The setters above wrote the label before the static totals rose; this shows the new ones.
    showScore();
  }
  paintCircle(mine, c / 2, isGoal);
  // One outcome for each step of the count, so that resumeMatch can tell kicker and round from the
  // position alone.
  _outcomes.push_back(isGoal);
  _count += 1;
  RunAfter::runAfter(
      gameObject(), [this] { NextTurn(); }, kNextTurnDelay);
}

void SimpleMatchLogic::NextTurn() {
  // With five rounds, count 9 gives 4 and plays on, count 10 gives 5 and ends the match. A lead
  // that can no longer be caught does not end it early.
  const int round = _count / 2;
  if (round >= maxTurn) {
    Finalize();
    return;
  }
  showRound();
  Reset();
  giveRoles();
}

// Count 10 of a five-round match gives min(5, 4) = 4, shown as 5.
void SimpleMatchLogic::showRound() {
  // A finished match's count is one round past the last: the label stays on the last round.
  const int round = std::min(_count / 2, maxTurn - 1);
  if (engine::Text* label = textCountTurn.get()) label->setText(std::to_string(round + 1));
}

void SimpleMatchLogic::giveRoles() {
  const bool playerKicks = _count % 2 == 0;
  if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share.get()) fly->setIsAIControl(playerKicks);
  if (SwitchCamera* views = SwitchCamera::share.get()) views->setIsFront(playerKicks);
}

void SimpleMatchLogic::Reset() {
  if (Shoot* shoot = Shoot::share.get()) {
    // An odd count is the second kick of a round: the ball is reset to the position Shoot already
    // holds, so both sides kick from one spot.
    if (_count % 2 == 1) {
      shoot->reset(shoot->BallPositionX(), shoot->BallPositionZ());
    } else {
      shoot->reset();
    }
  }
  // Comes after the ball's reset, since the wall is placed from where the ball now stands.
  standWallForRound();
  if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share.get()) fly->reset();
  if (GoalKeeper* keeper = GoalKeeper::share.get()) keeper->reset();
  if (GoalDetermine* goal = GoalDetermine::share.get()) goal->reset();
  if (CameraManager* camera = CameraManager::share.get()) camera->reset();
  if (SlowMotion* slow = SlowMotion::share.get()) slow->reset();
  gameObject().world().time().setTimeScale(1.0f);
}

// Counts 2, 3, 6 and 7 halve to 1 and 3, which are odd, so both kicks of those rounds face the
// wall.
void SimpleMatchLogic::standWallForRound() {
  Wall* wall = Wall::share.get();
  if (!wall) return;
  // Rounds 2 and 4, counting from 1, are kicked against a wall.
  wall->setIsWall((_count / 2) % 2 == 1);
  if (wall->IsWall()) {
    if (Shoot* shoot = Shoot::share.get()) wall->setWall(shoot->transform().position());
  }
}

void SimpleMatchLogic::Finalize() {
  requestInterstitial();
  // A draw keeps this text and, like a loss, pays nothing and leaves the stage alone.
  std::string result = "Duel";
  if (MyGoal < AiGoal) {
    result = "You Lose";
  } else if (MyGoal > AiGoal) {
    result = "You Won";
    engine::PreferenceStore& prefs = engine::PreferenceStore::global();
    const int coins = prefs.getInt(kCoinsKey, 0) + kWinCoins;
    prefs.setInt(kCoinsKey, coins);
    engine::log::info(std::to_string(coins));
    // The football competition has no stage after its last: the counter stops there.
    football::SelectTeamManager::myIndex =
        std::min(football::SelectTeamManager::myIndex + 1, football::SelectTeamManager::kLastStage);
  }
  if (engine::Text* label = textResult.get()) {
    label->setText(result);
    label->setEnabled(true);
  }
  if (engine::Text* label = textReward.get())
    label->setText(MyGoal > AiGoal ? fmt::format("+{} COINS", kWinCoins) : "");
  if (engine::GameObject* panel = panelResult.get()) panel->setActive(true);
  engine::trace::event("shootout_end", {{"result", result}, {"my", MyGoal}, {"ai", AiGoal}});
  requestInterstitial();
  engine::log::info("comming");
}

void SimpleMatchLogic::OnClick_RestartGame() {
  requestInterstitial();
  setCountGoalMe(0);
  setCountGoalAi(0);
  if (engine::GameObject* panel = panelResult.get()) panel->setActive(false);
  // Drops a NextTurn still waiting from the last kick, which would otherwise run besides the
  // direct call below.
  RunAfter::removeTasks(gameObject());
  NextTurn();
  engine::World& world = gameObject().world();
  world.loadSceneAsync(world.sceneName());
}

}  // namespace penalty
