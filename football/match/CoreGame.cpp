/*
 * Directs a match as a state machine: onFrame runs a countdown and, once it is below zero,
 * performs the one step that belongs to the current state. Goals, throw-ins, corners and goal
 * kicks each pass through their own chain of states and come back to PLAYING. The steps of a
 * restart share the chosen taker, the aim point and the side that restarts through members, and
 * hold the ball kinematic until the throw or kick. At full time the state stays PLAYING while the
 * `end` flag and a routine carry the closing sequence.
 */
#include "football/match/CoreGame.h"
#include "football/players/FigureClips.h"
#include "football/players/Motion.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "football/match/LineUpRole.h"
#include "football/match/ScorerTimeHUD.h"
#include "football/match/Tags.h"
#include "football/match/TeamFile.h"
#include "football/match/TeamSheet.h"
#include "football/menus/SelectTeamManager.h"
#include "football/players/Ball.h"
#include "football/players/GoalKeeperr.h"
#include "shell/AdsManager.h"
#include "shell/PreferenceKeys.h"
#include "shell/Tournament_Manager.h"

namespace football {

using engine::GameObject;
using engine::Vector3;
using PlayerState = Player::Player_State;
using KeeperState = GoalKeeperr::GoalKeeper_State;
using Keys = shell::PreferenceKeys;

namespace {

// The match ends when the clock reaches this minute; the final sound starts after kFinalSoundMinute.
constexpr int kFinalWhistleMinute = 61;
constexpr int kFinalSoundMinute = 50;
// Objects of the scene looked up by name at the end of the match.
constexpr const char* kDualJoysticksName = "DualJoysticks";
constexpr const char* kLoadingAdsName = "loadingads";
constexpr const char* kFifaAudioName = "fifaaudio";
constexpr const char* kCompleteName = "complete";
// The ad service names its callers in the trace.
constexpr const char* kAdCaller = "CoreGame";

// A computer restart waits until the shared countdown falls below this.
constexpr float kComputerRestartAt = 0.9f;
// Pushes given to the resting ball. Forward 4000 against 1300 up sends a throw-in off at about 18
// degrees above the ground; the corner's 7000 and 3300 below make about 25.
constexpr float kThrowInForward = 4000.0f;
constexpr float kThrowInUp = 1300.0f;
// Where a thrower holds the ball: so far above and ahead of his head (a figure's head is about this high).
constexpr float kThrowInAboveHead = 0.35f;
constexpr float kThrowInAheadOfHead = 0.3f;
constexpr float kThrowerHeadHeight = 1.7f;
constexpr float kCornerForward = 7000.0f;
constexpr float kCornerUp = 3300.0f;
// How far behind the ball the kicker of a corner or a goal kick stands before the run-up.
constexpr float kKickerBehindBall = 1.0f;
// The upward push is fixed and only the forward one varies, so a weak goal kick leaves steeply, at
// about 31 degrees for 5000, and a strong one flat, at about 14 for 12000.
constexpr float kGoalKickMinForward = 5000.0f;
constexpr float kGoalKickMaxForward = 12000.0f;
constexpr float kGoalKickUp = 3000.0f;

// A reference that leads to no object is passed over, so callers can show or hide panels without
// checking which of them the scene has.
void show(const engine::Ref<GameObject>& object, bool visible) {
  if (GameObject* o = object.get()) o->setActive(visible);
}

// Null both when the object is gone and when it carries no Player, so one test by the caller
// covers both.
Player* playerOf(const engine::Ref<GameObject>& object) {
  GameObject* o = object.get();
  return o ? o->getComponent<Player>() : nullptr;
}

GoalKeeperr* keeperOf(const engine::Ref<GameObject>& object) {
  GameObject* o = object.get();
  return o ? o->getComponent<GoalKeeperr>() : nullptr;
}

engine::ClipPlayer* clipsOf(const engine::Component& c) {
  return c.gameObject().getComponent<engine::ClipPlayer>();
}

void play(const engine::Component& c, std::string_view clip) {
  FigureClips::play(clipsOf(c), clip);
}

bool isPlaying(const engine::Component& c, std::string_view clip) {
  return FigureClips::isPlaying(clipsOf(c), clip);
}

float normalizedTime(const engine::Component& c, std::string_view clip) {
  return FigureClips::normalizedTime(clipsOf(c), clip);
}

// The run-up of a corner or a goal kick: the kicker steps back while "walk_back" plays, then strikes.
// True on the frame the strike begins.
bool runUp(const engine::Component& kicker) {
  // The caller has to start "walk_back" beforehand. If that clip is not playing, as with the
  // computer's corner, the strike begins on the first call.
  engine::Transform& t = kicker.transform();
  if (isPlaying(kicker, "walk_back")) {
    // The step back is the frame time itself, a speed of one unit a second, so the distance
    // covered follows the clip's length and not the frame rate.
    t.setPosition(t.position() - t.forward() * frameTime());
    return false;
  }
  play(kicker, "shoot");
  return true;
}

// Moves an object to a point of the pitch, keeping its own height.
void placeKeepingHeight(engine::Transform& t, Vector3 spot) {
  t.setPosition({spot.x, t.position().y, spot.z});
}

const char* sideName(bool local) {
  return local ? "local" : "visiting";
}

void traceRestart(const char* kind, bool local) {
  engine::trace::event("restart", {{"kind", kind}, {"side", sideName(local)}});
}

// The team file a stored team name stands for, with a word in the log when the stored text was refused.
TeamFile teamFile(const char* key, const std::string& stored) {
  TeamFile file = TeamFile::resolve(key, stored);
  if (file.storedTextRefused) {
    engine::log::warning(std::string("Football: the stored \"") + key + "\" is not a team name; playing " +
                         file.team);
  }
  return file;
}

}  // namespace

// LoadScene and ShowShedule are routines, so their names are bound to the wrappers that hand them
// to startRoutine.
void CoreGame::reflect(engine::TypeBuilder<CoreGame>& t) {
  t.base<engine::Behaviour>()
      .operation("LoadScene", &CoreGame::startLoadScene)
      .operation("ShowShedule", &CoreGame::startShowShedule)
      .operation("finishShieldTween", &CoreGame::finishShieldTween)
      .operation("Nothing", &CoreGame::Nothing);
}

// Traces the change at once. The steps in this file mostly write `state` directly instead and rely
// on onFrame to trace it after the step; of several direct writes between two traces only the last
// one shows.
void CoreGame::SetState(InGameState s) {
  state = s;
  traceStateChange();
}

void CoreGame::traceStateChange() {
  if (state == tracedState_) return;
  engine::trace::event("state", {{"from", stateName(tracedState_)}, {"to", stateName(state)}});
  tracedState_ = state;
}

void CoreGame::onCreate() {
  engine::World& world = gameObject().world();
  if (engine::AudioSystem::exists()) engine::AudioSystem::current().setMasterVolume(1.0f);
  world.time().setTargetFrameRate(30);

  engine::PreferenceStore& prefs = engine::PreferenceStore::global();
  // The default is written to the store and not just used here, so the key exists for whoever
  // reads it next.
  if (!prefs.hasKey(Keys::LevelOfDifficulty)) prefs.setString(Keys::LevelOfDifficulty, "Medium");
  difficulty = difficultyFromWord(prefs.getString(Keys::LevelOfDifficulty));
}

void CoreGame::onStart() {
  engine::World& world = gameObject().world();
  engine::PreferenceStore& prefs = engine::PreferenceStore::global();

  // The keepers and the line-ups are taken up here rather than at creation: a scene built in code adds
  // the director first and fills in its player lists afterwards. The players read none of it before
  // their first frame.
  goalkeeper = world.findWithTag(kTagGoalKeeper);
  // Both keepers are found by tag before the teams load; a scene without one leaves the reference
  // empty, and the steps that use it check for that.
  GoalKeeper_Opponent = world.findWithTag(kTagGoalKeeperOpponent);
  LoadTeams(prefs.getString(TeamFile::kLocalKey), prefs.getString(TeamFile::kVisitKey));

  engine::Screen::setResolution(1280, 720, true);
  // Physics runs 50 steps a second against a target of 30 frames, so a frame commonly spans one or
  // two physics steps.
  world.time().setFixedDeltaTime(0.02f);
  world.time().setMaximumDeltaTime(0.33333f);
  if (engine::AudioSystem::exists()) engine::AudioSystem::current().setMasterVolume(1.0f);

  // Only a friendly is recognised here. With another stored word kindCompetition keeps the value
  // it already had, and showResultPanels asks Tournament_Manager instead of this member.
  if (prefs.getString(Keys::KindCompetition) == "Friendly") {
    kindCompetition = eKindCompetition::FRIENDLY;
    prefs.setString(Keys::NeverPlayed, "Yes");
  }
}

void CoreGame::onFrame() {
  // Triggers and other components may have written the state since the last frame.
  traceStateChange();
  // Runs in every state and is not reset here: once below zero it stays there, and a step runs
  // each frame until somebody sets a new delay. The touchline sets 2 seconds along with
  // SAQUE_BANDA, so at 30 frames a second the throw-in is set up about 60 frames after the ball
  // went out.
  timeToChangeState -= frameTime();
  if (timeToChangeState >= 0.0f) return;
  stepState();
  traceStateChange();
}

// One step per frame at most: a step that changes the state does not run the next one, which waits
// for the following frame.
void CoreGame::stepState() {
  switch (state) {
    case InGameState::PLAYING:
      stepPlaying();
      break;
    case InGameState::PRE_GOAL:
      stepPreGoal();
      break;
    case InGameState::GOAL:
      stepGoal();
      break;
    case InGameState::PREPARE_TO_KICK_OFF:
      stepPrepareToKickOff();
      break;
    case InGameState::KICK_OFF:
      stepKickOff();
      break;
    case InGameState::SAQUE_BANDA:
      stepSaqueBanda();
      break;
    case InGameState::SAQUE_BANDA_APUNTANDO:
      stepSaqueBandaApuntando();
      break;
    case InGameState::SAQUE_BANDA_SACANDO:
      stepSaqueBandaSacando();
      break;
    case InGameState::SAQUE_BANDA_SACADO:
      stepSaqueBandaSacado();
      break;
    case InGameState::CORNER:
      stepCorner();
      break;
    case InGameState::CORNER_APUNTANDO:
      stepCornerApuntando();
      break;
    case InGameState::CORNER_SACANDO:
      stepCornerSacando();
      break;
    case InGameState::CORNER_SACANDO_2:
      stepCornerSacando2();
      break;
    case InGameState::CORNER_SACADO:
      stepCornerSacado();
      break;
    case InGameState::SAQUE_PUERTA:
      stepSaquePuerta();
      break;
    case InGameState::SAQUE_PUERTA_CARRERILLA:
      stepSaquePuertaCarrerilla();
      break;
    case InGameState::SAQUE_PUERTA_SACANDO:
      stepSaquePuertaSacando();
      break;
    // These states have no step, so the match stays in them until something outside this switch
    // writes another state.
    case InGameState::CAMERA_SHOW:
    case InGameState::TRAINING:
    case InGameState::TRAINING_FINISH:
      break;
  }
}

// Without a clock the minute reads 0, so neither the final sound nor the whistle is ever reached.
int CoreGame::clockMinutes() const {
  const ScorerTimeHUD* clock = scorerTime.get();
  return clock ? clock->minutes : 0;
}

// Runs on every frame of open play, and the minute keeps meeting both conditions once it has
// passed them, so a flag guards each action. The sound starts at minute 51, the first above 50,
// and the whistle follows at 61.
void CoreGame::stepPlaying() {
  const int minutes = clockMinutes();
  if (minutes > kFinalSoundMinute && !playedFinalSound) {
    playedFinalSound = true;
    startRoutine(PlayFinalSound());
  }
  if (minutes >= kFinalWhistleMinute && !end) finalWhistle();
}

// Closes the match without leaving PLAYING. The scores are stored first, then the panels come up
// while wingame1 runs its own timeline beside them.
void CoreGame::finalWhistle() {
  engine::PreferenceStore& prefs = engine::PreferenceStore::global();
  prefs.setInt(Keys::ScoreLocal, score_local);
  prefs.setInt(Keys::ScoreVisit, score_visiting);

  // PlayFinalSound set this source looping; clearing the loop lets the clip run out instead of
  // starting again.
  if (engine::AudioSource* source = getComponent<engine::AudioSource>()) source->setLoop(false);

  // Since the state stays PLAYING, this flag is what keeps stepPlaying from blowing the whistle
  // again and the touchline trigger from starting a throw-in.
  end = true;
  show(scorerPanel, false);
  DualJoystick = gameObject().world().find(kDualJoysticksName);
  show(DualJoystick, false);

  startRoutine(wingame1());
  showResultPanels();

  engine::trace::event("final_whistle", {{"minute", clockMinutes()},
                                         {"score_local", score_local},
                                         {"score_visiting", score_visiting},
                                         {"result", resultName(score_local, score_visiting)}});
}

// The order of calls matters after a won final: normalButtons is first hidden, as for any
// competition win, and then shown again. A friendly hides nextButton whatever the result; a
// competition hides it after a defeat or a won final and leaves it alone after a draw or an
// earlier win.
void CoreGame::showResultPanels() {
  const bool competition = shell::Tournament_Manager::Tournament;
  if (score_local > score_visiting) {
    show(winaudio, true);
    show(Youwin, true);
    if (!competition) {
      show(nextButton, false);
    } else {
      show(normalButtons, false);
    }
    // The final won: the cup, and the way home, the one way on that is left.
    if (competition && SelectTeamManager::myIndex >= SelectTeamManager::kLastStage) {
      show(againButton, false);
      show(nextButton, false);
      show(congratsMessage, true);
      show(normalButtons, true);
    }
  } else if (score_visiting > score_local) {
    show(Youlose, true);
    show(nextButton, false);
  } else {
    show(DrawPanel, true);
    // A friendly has no next opponent to go on to.
    if (!competition) show(nextButton, false);
  }
}

// The closing timeline: a one-second wait, three seconds of celebration, the advert overlay, then
// the "complete" panel about 4.9 seconds after the start (1 + 3 + 0.5 + 0.2 + 0.2). References are
// resolved again after each wait, because an object may have been destroyed while the routine was
// suspended.
engine::Routine CoreGame::wingame1() {
  engine::World& world = gameObject().world();
  co_await engine::seconds(1.0);

  if (score_local > score_visiting) {
    show(celebratingMY, true);
  } else {
    show(celebratingEnemy, true);
  }
  co_await engine::seconds(3.0);

  if (GameObject* mine = celebratingMY.get()) world.destroy(*mine);
  if (GameObject* theirs = celebratingEnemy.get()) world.destroy(*theirs);
  // The overlay is revealed by its scale and later hidden by scale and by deactivation. When the
  // scene has none, the first advert request is skipped with it, but the block after the next wait
  // still runs.
  loadingads_ = world.find(kLoadingAdsName);
  if (GameObject* overlay = loadingads_.get()) {
    overlay->transform().setLocalScale(Vector3::one());
    if (shell::AdsManager* ads = shell::AdsManager::Instance()) ads->ShowInterstitail(kAdCaller);
  }
  fifaaudio = world.find(kFifaAudioName);
  show(fifaaudio, false);
  co_await engine::seconds(0.5);

  // Lets this block run once: `a` is set to 1 at its end. The video advert also needs ADSUNLOCK to
  // be 0 and an advert to be ready.
  if (a == 0) {
    shell::AdsManager* ads = shell::AdsManager::Instance();
    if (ads && engine::PreferenceStore::global().getInt(Keys::ADSUNLOCK) == 0 && ads->videoAdReady()) {
      ads->showVideoAd(kAdCaller);
    }
    if (ads) ads->ShowInterstitail(kAdCaller);
    a = 1;
  }
  co_await engine::seconds(0.2);
  co_await engine::seconds(0.2);

  if (GameObject* overlay = loadingads_.get()) {
    overlay->transform().setLocalScale(Vector3::zero());
    overlay->setActive(false);
  }
  completepanel = world.find(kCompleteName);
  if (GameObject* complete = completepanel.get()) complete->transform().setLocalScale(Vector3::one());
  // Silences the whole game, not just this object; onCreate and onStart set the volume back to 1
  // when a director next starts.
  if (engine::AudioSystem::exists()) engine::AudioSystem::current().setMasterVolume(0.0f);
  co_await engine::seconds(3.0);
}

// The clip loops until finalWhistle clears the loop, so the ten or so clock minutes between the
// two need not match its length.
engine::Routine CoreGame::PlayFinalSound() {
  if (engine::AudioSource* source = getComponent<engine::AudioSource>()) {
    source->setClip(finalSound);
    source->setLoop(true);
    source->play();
  }
  co_await engine::seconds(100.0);
}

// completepanel is filled in by wingame1 when it looks the panel up by name. If that has not
// happened the hiding does nothing, and the chart still appears.
engine::Routine CoreGame::ShowShedule() {
  co_await engine::seconds(12.0);
  show(completepanel, false);
  show(sheduleChart, true);
}

// The name is taken by value because the routine resumes after its wait, when a string belonging
// to the caller may be gone; a reference could dangle.
engine::Routine CoreGame::LoadScene(std::string name) {
  co_await engine::seconds(0.1);
  gameObject().world().loadScene(name);
}

void CoreGame::startLoadScene(std::string name) {
  startRoutine(LoadScene(std::move(name)));
}

void CoreGame::startShowShedule() {
  startRoutine(ShowShedule());
}

// Puts both shields at full size whatever scale the tween left them at; a missing image is
// skipped.
void CoreGame::finishShieldTween() {
  for (const auto* shield : {&spriteShieldLocal, &spriteShieldVisit}) {
    if (engine::Image* image = shield->get()) image->transform().setLocalScale(Vector3::one());
  }
}

// Applies to both teams, not one. Steps that give the taker a state of his own must do so after
// this call, or he would be reset with the rest.
void CoreGame::setTeamState(Player::Player_State s) {
  for (const auto* team : {&players, &oponents}) {
    for (const auto& object : *team) {
      if (Player* p = playerOf(object)) p->SetState(s);
    }
  }
}

// Lasts a single frame and sets each team's mood from scoredbylocal. The flag is left standing,
// since stepPrepareToKickOff still needs it to pick the keeper who restarts.
void CoreGame::stepPreGoal() {
  for (const auto& object : players) {
    if (Player* p = playerOf(object)) {
      play(*p, "rest");
      p->SetState(scoredbylocal ? PlayerState::CELEBRATION : PlayerState::SAD);
    }
  }
  for (const auto& object : oponents) {
    if (Player* p = playerOf(object)) {
      play(*p, "rest");
      p->SetState(scoredbylocal ? PlayerState::SAD : PlayerState::CELEBRATION);
    }
  }
  state = InGameState::GOAL;
}

void CoreGame::stepGoal() {
  for (const auto* keeper : {&goalkeeper, &GoalKeeper_Opponent}) {
    GoalKeeperr* k = keeperOf(*keeper);
    // Asked again on each frame of the state, so a keeper caught in a dive finishes it and rests
    // as soon as he is no longer diving.
    if (k && !CheckIfGKisFlying(*k)) k->SetState(KeeperState::RESTING);
  }
  timeToKickOff -= frameTime();
  if (timeToKickOff < 0.0f) {
    // Rewound for the next goal: later celebrations last four seconds from here.
    timeToKickOff = 4.0f;
    state = InGameState::PREPARE_TO_KICK_OFF;
  }
}

void CoreGame::stepPrepareToKickOff() {
  if (football::Ball* ball = Ball.get()) {
    for (const auto* team : {&players, &oponents}) {
      for (const auto& object : *team) {
        if (GameObject* o = object.get()) faceHorizontally(o->transform(), ball->transform().position());
      }
    }
    // The keeper of the team that conceded restarts play by throwing the ball out.
    const engine::Ref<GameObject>* thrower =
        scoredbyvisiting ? &goalkeeper : (scoredbylocal ? &GoalKeeper_Opponent : nullptr);
    if (GoalKeeperr* keeper = thrower ? keeperOf(*thrower) : nullptr) {
      // From his place in front of the goal: the celebration can leave him in the net, where the ball
      // in his hands counted as another goal, and then again at every throw.
      keeper->transform().setPosition(keeper->initial_Position);
      ball->owner = &keeper->gameObject();
      // Neither this step nor stepKickOff releases the ball, so the director reopens play without
      // giving it a push of its own.
      holdBallKinematic(true);
      play(*keeper, "gk_throw_up");
      keeper->SetState(KeeperState::PASS_HAND);
    }
  }
  // Cleared only after they have picked the thrower; left set, they would choose a keeper at a
  // later kick-off. With neither set, the step just turns the players towards the ball and gives
  // it to nobody.
  scoredbylocal = false;
  scoredbyvisiting = false;
  state = InGameState::KICK_OFF;
}

// Players are put straight onto their initial positions in one frame, not walked there, and play
// opens on the same step.
void CoreGame::stepKickOff() {
  for (const auto* team : {&players, &oponents}) {
    for (const auto& object : *team) {
      if (Player* p = playerOf(object)) {
        p->SetState(PlayerState::MOVE_AUTOMATIC);
        p->transform().setPosition(p->initialPosition);
      }
    }
  }
  state = InGameState::PLAYING;
}

// Null when there is no ball or it has no body. The helpers below build on this, so they do
// nothing in that case and the steps need no check of their own.
engine::Rigidbody* CoreGame::ballBody() const {
  const football::Ball* ball = Ball.get();
  return ball ? ball->rigidbody() : nullptr;
}

void CoreGame::holdBallKinematic(bool kinematic) {
  if (engine::Rigidbody* body = ballBody()) body->setKinematic(kinematic);
}

// False without a body, so the strike steps skip the release. They still finish, because they
// leave their state when the clip ends and not when the ball goes.
bool CoreGame::ballKinematic() const {
  const engine::Rigidbody* body = ballBody();
  return body && body->isKinematic();
}

void CoreGame::releaseBall(Vector3 force) {
  if (engine::Rigidbody* body = ballBody()) {
    // Freed before the push, since a kinematic body does not respond to forces. Ending the hold
    // also makes ballKinematic false, which is how the strike steps release the ball once per
    // restart.
    body->setKinematic(false);
    body->addForce(force);
  }
}

// With no head transform the head is taken to be 1.7 above the body: a thrower standing at height
// 0 then holds the ball at 1.7 + 0.35 = 2.05, and 0.3 ahead of himself.
Vector3 CoreGame::throwInHold(const Player& thrower) {
  const engine::Transform& body = thrower.transform();
  const engine::Transform* head = thrower.headTransform.get();
  const Vector3 top = head ? head->position() : body.position() + Vector3(0.0f, kThrowerHeadHeight, 0.0f);
  // Above the head and ahead of the body, clear of his own collider, so the throw's push carries the
  // ball forward instead of into him.
  return top + Vector3(0.0f, kThrowInAboveHead, 0.0f) + body.forward() * kThrowInAheadOfHead;
}

// Resolved afresh by each step, as the chosen player may disappear between frames. The aiming and
// striking steps return to PLAYING when this is null, so a restart cannot hang on a missing taker.
Player* CoreGame::taker() const {
  return playerOf(candidateTosaqueBanda);
}

// Uses the press up: both button flags are cleared, so the next call answers false until the
// button is set again. Without a ball there is no press to read.
bool CoreGame::takeRestartPress() {
  if (!Ball || !Ball->bPassButton) return false;
  // Left set, the press would go on to fire as a pass or a slide tackle once play resumes.
  Ball->pressiPhonePassButton = false;
  Ball->bPassButton = false;
  return true;
}

// Places the taker, turns him, then adds the stick's turn. That order is needed: the heading is
// worked out from where he stands, and facing a point afterwards would wipe out the stick. Callers
// read his final forward direction to set the aim point, so they must do that after this call.
void CoreGame::aimTaker(Player& chosen, Vector3 spot, bool visitingTaker) {
  engine::Transform& t = chosen.transform();
  placeKeepingHeight(t, spot);
  if (visitingTaker) {
    chosen.temporallyUnselectable = true;
    chosen.timeToBeSelectable = 1.0f;
    // Being unselectable now, the taker itself is not the nearest: this finds a team-mate.
    if (GameObject* mate = SearchPlayerNearBall(oponents)) faceHorizontally(t, mate->transform().position());
  } else if (engine::Transform* middle = center.get()) {
    faceHorizontally(t, middle->position());
  }
  const float stick = Ball ? Ball->fHorizontal : 0.0f;
  t.rotate(Vector3::up(), stick * 10.0f, engine::Space::World);
  // The human's restart waits for a press made for it: one left over from open play would take it at
  // once, before the player has even seen it.
  if (!visitingTaker && Ball) Ball->pressiPhonePassButton = false;
}

void CoreGame::stepSaqueBanda() {
  // Kept apart from lastTouched, which can change again, so the decision rests on the touch that
  // was current when the restart was set up.
  whoLastTouched = lastTouched;
  setTeamState(PlayerState::RESTING);
  if (Ball) Ball->owner.reset();

  localTakesRestart_ = localTakesThrowIn(whoLastTouched.get());
  GameObject* thrower = SearchPlayerNearBall(localTakesRestart_ ? players : oponents);
  Player* chosen = thrower ? thrower->getComponent<Player>() : nullptr;
  // Giving up returns to open play with the ball already ownerless and both teams resting, before
  // any taker is recorded or traced.
  if (!chosen || !Ball) {
    engine::log::warning("Football: nobody can take the throw-in; play goes on");
    state = InGameState::PLAYING;
    return;
  }
  candidateTosaqueBanda = thrower;
  traceRestart("throw_in", localTakesRestart_);

  aimTaker(*chosen, postionBanda, !localTakesRestart_);
  // Comes after setTeamState, which put this player to rest with everyone else.
  chosen->SetState(PlayerState::SAQUE_BANDA);
  // Kinematic while aiming, so gravity and contacts do not pull the ball away from the position
  // set for it.
  holdBallKinematic(true);
  Ball->transform().setPosition(throwInHold(*chosen));
  // The aim is stored as a point one unit ahead, not as an angle. The next step turns the thrower
  // to face it on every frame, and the stick moves the point.
  target_saque_banda = chosen->transform().position() + chosen->transform().forward();
  if (engine::ClipPlayer* clips = clipsOf(*chosen)) {
    // A held pose: the throw starts from it once aimed.
    clips->play("pass");
    if (engine::ClipState* pass = clips->clip("pass")) {
      // Frozen at 0.1 with speed 0; stepSaqueBandaSacando sets the speed back to 1, without which
      // the clip would never reach its release point.
      pass->setTime(0.1f);
      pass->setSpeed(0.0f);
    }
  }
  state = InGameState::SAQUE_BANDA_APUNTANDO;
}

// Sets the thrower's place, heading and state again on each frame, so anything else that moves him
// or changes his state does not last while he aims.
void CoreGame::stepSaqueBandaApuntando() {
  Player* thrower = taker();
  if (!thrower || !Ball) {
    state = InGameState::PLAYING;
    return;
  }
  placeKeepingHeight(thrower->transform(), postionBanda);
  faceHorizontally(thrower->transform(), target_saque_banda);
  thrower->state = PlayerState::SAQUE_BANDA;
  holdBallKinematic(true);
  // The ball follows the thrower's hands while he turns to aim.
  Ball->transform().setPosition(throwInHold(*thrower));

  if (!localTakesRestart_) {
    timeToSaqueOponent -= frameTime();
    if (timeToSaqueOponent < kComputerRestartAt) {
      if (engine::ClipPlayer* clips = clipsOf(*thrower)) clips->stop();
      // Rewound for the next computer restart, which from 2.0 waits about 1.1 seconds to fall
      // below 0.9. The corner uses the same countdown.
      timeToSaqueOponent = 2.0f;
      play(*thrower, "pass");
      state = InGameState::SAQUE_BANDA_SACANDO;
    }
  } else {
    // Moves the aim point per frame and not per second: a stick held at 1 shifts it by 0.1 each
    // frame, 3 units over 30 frames. The thrower turns to the new point on the next step.
    target_saque_banda += Vector3(0.0f, 0.0f, Ball->fHorizontal / 10.0f);
    if (takeRestartPress()) {
      play(*thrower, "pass");
      state = InGameState::SAQUE_BANDA_SACANDO;
    }
  }
}

void CoreGame::stepSaqueBandaSacando() {
  Player* thrower = taker();
  if (!thrower) {
    state = InGameState::PLAYING;
    return;
  }
  engine::ClipPlayer* clips = clipsOf(*thrower);
  if (engine::ClipState* pass = clips ? clips->clip("pass") : nullptr) pass->setSpeed(1.0f);
  // The throw leaves the hands a fifth of the way through the clip. The ball is no longer
  // kinematic afterwards, so later frames fall to the other branch, which traces the speed once
  // and clears throwInInFlight_.
  if (normalizedTime(*thrower, "pass") >= 0.2f && ballKinematic()) {
    releaseBall(thrower->transform().forward() * kThrowInForward + Vector3(0.0f, kThrowInUp, 0.0f));
    throwInInFlight_ = true;
  } else if (throwInInFlight_) {
    // The push acts in the physics step after the release: the ball's speed is known a frame later.
    throwInInFlight_ = false;
    const engine::Rigidbody* body = ballBody();
    engine::trace::event("throw_in", {{"side", sideName(localTakesRestart_)},
                                      {"speed", body ? body->velocity().magnitude() : 0.0f}});
  }
  if (!isPlaying(*thrower, "pass")) state = InGameState::SAQUE_BANDA_SACADO;
}

// Hands the thrower back to automatic movement only once his clip has ended, so it is not cut
// short.
void CoreGame::stepSaqueBandaSacado() {
  if (Player* thrower = taker()) thrower->SetState(PlayerState::MOVE_AUTOMATIC);
  state = InGameState::PLAYING;
}

// Decides between a corner and a goal kick from the line crossed and the last touch. If the local
// side sent the ball over the visitors' line, it is a goal kick for the visitors; if a visitor
// did, the local side takes a corner. Without a trigger the ball counts as having crossed the
// local line.
void CoreGame::stepCorner() {
  whoLastTouched = lastTouched;
  const bool localTouchedLast = isLocalSide(whoLastTouched.get());
  const GameObject* line = cornerTrigger.get();
  const bool crossedVisitorsGoalLine = line && line->compareTag(kTagCornerOponent);

  if (isGoalKick(crossedVisitorsGoalLine, localTouchedLast)) {
    // The goal kick belongs to the keeper of the goal line the ball crossed.
    traceRestart("goal_kick", !crossedVisitorsGoalLine);
    // Leaves before any player is moved or rested, because stepSaquePuerta arranges the teams in
    // its own way.
    state = InGameState::SAQUE_PUERTA;
    return;
  }

  setTeamState(PlayerState::RESTING);
  if (Ball) Ball->owner.reset();
  GameObject* kicker = nullptr;
  // The side that touched the ball last defends: its defenders go into the area along with the
  // other side's attackers. The kicker is looked for outside the gathered role, so nobody is
  // pulled back out of the box if it can be helped.
  if (localTouchedLast) {
    PutPlayersInCornerArea(players, Player::TypePlayer::DEFENDER);
    PutPlayersInCornerArea(oponents, Player::TypePlayer::ATTACKER);
    kicker = searchCornerKicker(oponents, Player::TypePlayer::ATTACKER);
  } else {
    PutPlayersInCornerArea(oponents, Player::TypePlayer::DEFENDER);
    PutPlayersInCornerArea(players, Player::TypePlayer::ATTACKER);
    kicker = searchCornerKicker(players, Player::TypePlayer::ATTACKER);
  }
  localTakesRestart_ = !localTouchedLast;
  Player* chosen = kicker ? kicker->getComponent<Player>() : nullptr;
  engine::Transform* spot = cornerSource.get();
  if (!chosen || !spot || !Ball) {
    engine::log::warning("Football: nobody can take the corner; play goes on");
    state = InGameState::PLAYING;
    return;
  }
  candidateTosaqueBanda = kicker;
  traceRestart("corner", localTakesRestart_);

  aimTaker(*chosen, spot->position(), !localTakesRestart_);
  // The kicker stands a step back from the spot along his aim, so the kick meets the ball and not his
  // own body, which the ball would otherwise be pushed out of.
  engine::Transform& t = chosen->transform();
  // Must follow aimTaker, which settles the direction to step back along.
  t.setPosition(t.position() - t.forward() * kKickerBehindBall);
  chosen->SetState(PlayerState::SAQUE_CORNER);
  // He stands 1.0 behind the spot and looks one unit ahead, so the aim point falls on the corner
  // spot itself, at his own height. Changing kKickerBehindBall would move the point off the ball
  // but not alter his heading.
  target_saque_banda = chosen->transform().position() + chosen->transform().forward();
  holdBallKinematic(true);
  Ball->transform().setPosition(spot->position());
  play(*chosen, "rest");
  state = InGameState::CORNER_APUNTANDO;
}

// Unlike the throw-in, the stick does not move the aim here: the heading was fixed by stepCorner,
// and this step only holds it until the press or the countdown.
void CoreGame::stepCornerApuntando() {
  Player* kicker = taker();
  if (!kicker || !Ball) {
    state = InGameState::PLAYING;
    return;
  }
  faceHorizontally(kicker->transform(), target_saque_banda);
  kicker->state = PlayerState::SAQUE_CORNER;
  holdBallKinematic(true);

  if (!localTakesRestart_) {
    timeToSaqueOponent -= frameTime();
    if (timeToSaqueOponent < kComputerRestartAt) {
      // No run-up for the computer: the next step goes straight to the kick.
      timeToSaqueOponent = 0.1f;
      state = InGameState::CORNER_SACANDO;
    }
  } else if (takeRestartPress()) {
    play(*kicker, "walk_back");
    state = InGameState::CORNER_SACANDO;
  }
}

// The human's kicker stays in this state while "walk_back" plays. The computer's was left in
// "rest", so runUp strikes on the first call.
void CoreGame::stepCornerSacando() {
  Player* kicker = taker();
  if (!kicker) {
    state = InGameState::PLAYING;
    return;
  }
  if (runUp(*kicker)) state = InGameState::CORNER_SACANDO_2;
}

void CoreGame::stepCornerSacando2() {
  Player* kicker = taker();
  if (!kicker) {
    state = InGameState::PLAYING;
    return;
  }
  // The ball goes 30 percent into the clip, and once only, as releasing it ends the kinematic hold
  // this test requires.
  if (normalizedTime(*kicker, "shoot") >= 0.3f && ballKinematic()) {
    releaseBall(kicker->transform().forward() * kCornerForward + Vector3(0.0f, kCornerUp, 0.0f));
    // Standing off the ball, the kicker never touches it: the kick is his touch all the same.
    lastTouched = &kicker->gameObject();
  }
  if (!isPlaying(*kicker, "shoot")) state = InGameState::CORNER_SACADO;
}

void CoreGame::stepCornerSacado() {
  if (Player* kicker = taker()) kicker->SetState(PlayerState::MOVE_AUTOMATIC);
  state = InGameState::PLAYING;
}

// Sets up the goal kick without an aiming state: the spot's rotation gives the direction, and
// neither side's kick waits for a button.
void CoreGame::stepSaquePuerta() {
  // goalKeeper, with a capital K, is a different member from goalkeeper, the local keeper that
  // onStart finds by tag. This one names whoever takes the kick, and has to be set before the
  // state machine gets here.
  GoalKeeperr* keeper = goalKeeper.get();
  engine::Transform* spot = saque_porteria.get();
  if (!keeper || !spot || !Ball) {
    engine::log::warning("Football: no keeper or spot for the goal kick; play goes on");
    state = InGameState::PLAYING;
    return;
  }
  Ball->transform().setPosition(spot->position());
  holdBallKinematic(true);

  engine::Transform& t = keeper->transform();
  t.setRotation(spot->rotation());
  placeKeepingHeight(t, spot->position());
  // The rotation is set first, because the step back follows the keeper's new forward direction.
  t.setPosition(t.position() - t.forward() * kKickerBehindBall);
  keeper->SetState(KeeperState::SAQUE_PUERTA);
  // Field players are sent to their places here, whereas a throw-in or corner stops them where
  // they are.
  setTeamState(PlayerState::GO_ORIGIN);
  Ball->owner.reset();
  play(*keeper, "walk_back");
  state = InGameState::SAQUE_PUERTA_CARRERILLA;
}

// Repeats each frame while the keeper walks back; the strike starts on the first frame the walk is
// over.
void CoreGame::stepSaquePuertaCarrerilla() {
  GoalKeeperr* keeper = goalKeeper.get();
  if (!keeper) {
    state = InGameState::PLAYING;
    return;
  }
  if (runUp(*keeper)) state = InGameState::SAQUE_PUERTA_SACANDO;
}

void CoreGame::stepSaquePuertaSacando() {
  GoalKeeperr* keeper = goalKeeper.get();
  if (!keeper) {
    state = InGameState::PLAYING;
    return;
  }
  engine::Transform& t = keeper->transform();
  // Moves him forward at one unit a second while the strike plays, towards the ball he backed away
  // from.
  t.setPosition(t.position() + t.forward() * frameTime());
  if (normalizedTime(*keeper, "shoot") >= 0.5f && ballKinematic()) {
    // Drawn at the moment of release, so a kick's strength is anywhere between 5000 and 12000 and
    // is picked once.
    const float power = engine::Random::global().range(kGoalKickMinForward, kGoalKickMaxForward);
    releaseBall(t.forward() * power + Vector3(0.0f, kGoalKickUp, 0.0f));
  }
  if (!isPlaying(*keeper, "shoot")) {
    keeper->SetState(KeeperState::GO_ORIGIN_GOALKEEPER);
    state = InGameState::PLAYING;
  }
}

// Null without a ball, as there is nothing to measure from; the throw-in and corner steps treat
// that like having no candidate.
GameObject* CoreGame::SearchPlayerNearBall(const std::vector<engine::Ref<GameObject>>& list) const {
  const football::Ball* ball = Ball.get();
  return ball ? football::Ball::nearestToBall(ball->transform(), list, 1000.0f) : nullptr;
}

// Prefers players who are not of the gathered role and falls back on the whole list when none of
// them qualifies, so a team made up of that role alone can still take its corner.
GameObject* CoreGame::searchCornerKicker(const std::vector<engine::Ref<GameObject>>& list,
                                         Player::TypePlayer gathered) const {
  std::vector<engine::Ref<GameObject>> others;
  for (const auto& object : list) {
    const Player* p = playerOf(object);
    if (p && p->type != gathered) others.push_back(object);
  }
  if (GameObject* kicker = SearchPlayerNearBall(others)) return kicker;
  return SearchPlayerNearBall(list);
}

void CoreGame::PutPlayersInCornerArea(const std::vector<engine::Ref<GameObject>>& list,
                                      Player::TypePlayer role) {
  const GameObject* area = areaCorner.get();
  const engine::BoxCollider* box = area ? area->getComponent<engine::BoxCollider>() : nullptr;
  // Without an area nobody is moved, and the corner goes ahead with the players where they stand.
  if (!box) return;
  // The box in world space, from its eight corners, so a rotated or scaled area still works.
  const engine::Transform& t = area->transform();
  const Vector3 half = box->size() * 0.5f;
  Vector3 lowest = t.transformPoint(box->center() - half);
  Vector3 highest = lowest;
  // Each bit of the counter picks the sign on one axis: corner 5, binary 101, is +x, -y, +z.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 local =
        box->center() + Vector3((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                                (corner & 4) ? half.z : -half.z);
    const Vector3 world = t.transformPoint(local);
    lowest = Vector3::min(lowest, world);
    highest = Vector3::max(highest, world);
  }
  engine::Random& random = engine::Random::global();
  for (const auto& object : list) {
    Player* p = playerOf(object);
    if (!p || p->type != role) continue;
    // Drawn from the upright bounds of the box, which are larger than a rotated box: a square of
    // side 10 turned by 45 degrees spans about 14.1 each way, so a player can land just outside
    // the area's own edges.
    const float x = random.range(lowest.x, highest.x);
    const float z = random.range(lowest.z, highest.z);
    placeKeepingHeight(p->transform(), {x, 0.0f, z});
  }
}

bool CoreGame::CheckIfGKisFlying(const GoalKeeperr& keeper) const {
  return keeper.isDiving();
}

void CoreGame::LoadTeams(const std::string& local, const std::string& visit) {
  // A fault in the local team's file leaves the visiting team as the scene has it.
  if (!loadTeam(teamFile(TeamFile::kLocalKey, local), true)) return;
  loadTeam(teamFile(TeamFile::kVisitKey, visit), false);
}

// Applies a team sheet as it goes and does not undo anything on failure: colours and the entries
// before the fault stay in place. A false result for the local team also makes LoadTeams skip the
// visitors.
bool CoreGame::loadTeam(const TeamFile& file, bool localTeam) {
  const std::string& resource = file.resource;
  if (!file.sheet) {
    engine::log::error("Football: no team file " + resource + "; the players keep their scene values");
    return false;
  }
  const TeamSheet& sheet = *file.sheet;
  auto& colors = localTeam ? colorsTeamLocal : colorsTeamVisit;
  // The destination needs room for every colour in the sheet, since copy does not check its size.
  std::copy(sheet.colors.begin(), sheet.colors.end(), colors.begin());

  const auto& team = localTeam ? playersLocal : playersVisit;
  for (std::size_t i = 0; i < sheet.entries.size(); ++i) {
    const TeamSheet::Entry& entry = sheet.entries[i];
    // Entry i belongs to team[i - 1], and entry 0 to no player of the list. With ten players,
    // entries 1 to 10 are applied and an entry 11 stops the load; an empty reference within the
    // list stops it in the same way.
    Player* player = i >= 1 && i - 1 < team.size() ? team[i - 1].get() : nullptr;
    if (i >= 1 && !player) {
      engine::log::error("Football: " + resource + " has more players than the team (" +
                         std::to_string(team.size()) + "); stopped at player " + std::to_string(i));
      return false;
    }
    if (localTeam) {
      ChoosePlayerSingle(static_cast<int>(i), entry.name, entry.type);
    } else {
      ChooseOponentSingle(static_cast<int>(i), entry.name, entry.type);
    }
    if (player) player->Speed = entry.speed;
  }
  // Checked last, so the entries read before the sheet's fault are still used.
  if (!sheet.complete()) {
    engine::log::error("Football: " + resource + " stopped at " + sheet.fault);
    return false;
  }
  return true;
}

namespace {

// A role word that lineUpRole does not know leaves the player's type as the scene set it; the name
// is replaced either way.
void applyEntry(Player& player, const std::string& name, const std::string& type) {
  if (const std::optional<Player::TypePlayer> role = lineUpRole(type)) player.type = *role;
  player.Name = name;
}

}  // namespace

void CoreGame::ChoosePlayerSingle(int i, const std::string& name, const std::string& type) {
  // Entry 0 has no place in the list, and without this return it would index at -1. For the rest,
  // loadTeam has already checked the range; another caller must keep i within the team's size.
  if (i == 0) return;
  assert(i - 1 < static_cast<int>(playersLocal.size()) && "line-up entry beyond the local team");
  if (Player* p = playersLocal[static_cast<std::size_t>(i - 1)].get()) applyEntry(*p, name, type);
}

void CoreGame::ChooseOponentSingle(int i, const std::string& name, const std::string& type) {
  if (i == 0) return;
  assert(i - 1 < static_cast<int>(playersVisit.size()) && "line-up entry beyond the visiting team");
  if (Player* p = playersVisit[static_cast<std::size_t>(i - 1)].get()) applyEntry(*p, name, type);
}

// An unknown toucher counts as the visiting side, so a ball over the visitors' line that nobody is
// known to have touched gives the local side a corner.
bool CoreGame::isLocalSide(const GameObject* toucher) {
  return toucher && (toucher->compareTag(kTagPlayerTeam1) || toucher->compareTag(kTagGoalKeeper));
}

// The local side gets the throw-in unless one of its field players is known to have touched the
// ball last, so it also gets it when the toucher is unknown.
bool CoreGame::localTakesThrowIn(const GameObject* whoLastTouched) {
  return !(whoLastTouched && whoLastTouched->compareTag(kTagPlayerTeam1));
}

// Equal values mean that the side attacking that line put the ball out: true and true is the local
// side over the visitors' line, false and false the visitors over the local one. Unequal values
// mean the defenders did, which is a corner.
bool CoreGame::isGoalKick(bool crossedVisitorsGoalLine, bool localTouchedLast) {
  return crossedVisitorsGoalLine == localTouchedLast;
}

// Told from the local side's point of view, for the trace of the final whistle.
const char* CoreGame::resultName(int scoreLocal, int scoreVisiting) {
  if (scoreLocal > scoreVisiting) return "win";
  if (scoreLocal < scoreVisiting) return "loss";
  return "draw";
}

// The match is exact, including capitals; a word other than "Easy" or "Hard" plays as medium.
CoreGame::LevelOfDifficulty CoreGame::difficultyFromWord(const std::string& word) {
  if (word == "Easy") return LevelOfDifficulty::EASY;
  if (word == "Hard") return LevelOfDifficulty::HARD;
  return LevelOfDifficulty::MEDIUM;
}

// The switch has no default, which lets a compiler warn when a new state has no name here; the
// return after it covers a value outside the enumeration.
const char* CoreGame::stateName(InGameState s) {
  switch (s) {
    case InGameState::CAMERA_SHOW:
      return "CAMERA_SHOW";
    case InGameState::PLAYING:
      return "PLAYING";
    case InGameState::TRAINING:
      return "TRAINING";
    case InGameState::TRAINING_FINISH:
      return "TRAINING_FINISH";
    case InGameState::PREPARE_TO_KICK_OFF:
      return "PREPARE_TO_KICK_OFF";
    case InGameState::KICK_OFF:
      return "KICK_OFF";
    case InGameState::PRE_GOAL:
      return "PRE_GOAL";
    case InGameState::GOAL:
      return "GOAL";
    case InGameState::SAQUE_BANDA:
      return "SAQUE_BANDA";
    case InGameState::SAQUE_BANDA_APUNTANDO:
      return "SAQUE_BANDA_APUNTANDO";
    case InGameState::SAQUE_BANDA_SACANDO:
      return "SAQUE_BANDA_SACANDO";
    case InGameState::SAQUE_BANDA_SACADO:
      return "SAQUE_BANDA_SACADO";
    case InGameState::CORNER:
      return "CORNER";
    case InGameState::CORNER_APUNTANDO:
      return "CORNER_APUNTANDO";
    case InGameState::CORNER_SACANDO:
      return "CORNER_SACANDO";
    case InGameState::CORNER_SACANDO_2:
      return "CORNER_SACANDO_2";
    case InGameState::CORNER_SACADO:
      return "CORNER_SACADO";
    case InGameState::SAQUE_PUERTA:
      return "SAQUE_PUERTA";
    case InGameState::SAQUE_PUERTA_CARRERILLA:
      return "SAQUE_PUERTA_CARRERILLA";
    case InGameState::SAQUE_PUERTA_SACANDO:
      return "SAQUE_PUERTA_SACANDO";
  }
  return "UNKNOWN";
}

}  // namespace football
