#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "football/players/Player.h"

namespace engine {
class AudioClip;
class Image;
class Rigidbody;
}  // namespace engine

namespace football {

class Ball;
struct TeamFile;
class GoalKeeperr;
class ScorerTimeHUD;

// Directs one football match: the match state machine stepped once per frame, the score, the goal
// sequence, the restarts (throw-ins, corners, goal kicks), the final whistle and the end screens. It sits
// on the main camera's object; there is exactly one per football scene.
class CoreGame final : public engine::Behaviour {
 public:
  // The phases of a match. Open play is the only phase in which the clock runs.
  enum class InGameState : std::int32_t {
    CAMERA_SHOW = 0,               // never entered
    PLAYING = 1,                   // open play; the clock runs
    TRAINING = 2,                  // never entered
    TRAINING_FINISH = 3,           // never entered
    PREPARE_TO_KICK_OFF = 4,       // after a goal: the conceding keeper takes the ball
    KICK_OFF = 5,                  // after a goal: the field players go back to their start positions
    PRE_GOAL = 6,                  // a goal has just gone in: celebration set-up
    GOAL = 7,                      // celebration; counts down to the restart
    SAQUE_BANDA = 8,               // throw-in: set-up
    SAQUE_BANDA_APUNTANDO = 9,     // throw-in: aiming
    SAQUE_BANDA_SACANDO = 10,      // throw-in: throwing
    SAQUE_BANDA_SACADO = 11,       // throw-in: done, back to open play
    CORNER = 12,                   // ball over a goal line: corner or goal kick decided; corner set-up
    CORNER_APUNTANDO = 13,         // corner: aiming
    CORNER_SACANDO = 14,           // corner: run-up
    CORNER_SACANDO_2 = 15,         // corner: kick
    CORNER_SACADO = 16,            // corner: done, back to open play
    SAQUE_PUERTA = 17,             // goal kick: set-up
    SAQUE_PUERTA_CARRERILLA = 18,  // goal kick: the keeper's run-up
    SAQUE_PUERTA_SACANDO = 19,     // goal kick: the kick, back to open play
  };

  // The kind of match; every match played is a friendly.
  enum class eKindCompetition : std::int32_t { FRIENDLY = 0, ONLINE = 1 };

  // How hard the computer plays: its running speeds and its keeper's dives.
  enum class LevelOfDifficulty : std::int32_t { EASY = 0, MEDIUM = 1, HARD = 2 };

  // How many colours a team file may give.
  static constexpr std::size_t kTeamColors = 8;
  // A team's colours before its file is read: all zero, alpha included.
  static constexpr std::array<engine::Color, kTeamColors> noColors() {
    std::array<engine::Color, kTeamColors> colors;
    colors.fill(engine::Color::clear());
    return colors;
  }

  static void reflect(engine::TypeBuilder<CoreGame>& t);

  CoreGame() = default;
  CoreGame(const CoreGame&) = default;

  // Scene inputs.
  engine::Ref<football::Ball> Ball;
  engine::Ref<engine::Transform> center;
  std::vector<engine::Ref<Player>> playersLocal;
  std::vector<engine::Ref<Player>> playersVisit;
  std::vector<engine::Ref<engine::GameObject>> players;
  std::vector<engine::Ref<engine::GameObject>> oponents;
  engine::Ref<ScorerTimeHUD> scorerTime;
  engine::Ref<engine::GameObject> scorerPanel;
  engine::Ref<engine::GameObject> Youwin;
  engine::Ref<engine::GameObject> Youlose;
  engine::Ref<engine::GameObject> DrawPanel;
  engine::Ref<engine::GameObject> winaudio;
  engine::Ref<engine::GameObject> nextButton;
  engine::Ref<engine::GameObject> againButton;
  engine::Ref<engine::GameObject> normalButtons;
  engine::Ref<engine::GameObject> congratsMessage;
  engine::Ref<engine::GameObject> celebratingMY;
  engine::Ref<engine::GameObject> celebratingEnemy;
  engine::Ref<engine::GameObject> completepanel;
  engine::Ref<engine::GameObject> sheduleChart;
  engine::Ref<engine::Image> spriteShieldLocal;
  engine::Ref<engine::Image> spriteShieldVisit;
  std::shared_ptr<engine::AudioClip> finalSound;

  // Restart bookkeeping, written by the goal-line triggers.
  engine::Ref<engine::Transform> saque_porteria;
  engine::Ref<engine::GameObject> cornerTrigger;
  engine::Ref<engine::Transform> cornerSource;
  engine::Ref<engine::GameObject> areaCorner;
  engine::Ref<GoalKeeperr> goalKeeper;

  // Match state.
  InGameState state = InGameState::PLAYING;
  float timeToChangeState = 0.0f;
  int score_local = 0;
  int score_visiting = 0;
  bool scoredbylocal = false;
  bool scoredbyvisiting = false;
  float timeToKickOff = 4.0f;
  float timeToSaqueOponent = 3.0f;
  LevelOfDifficulty difficulty = LevelOfDifficulty::MEDIUM;
  eKindCompetition kindCompetition = eKindCompetition::FRIENDLY;
  bool playedFinalSound = false;
  bool end = false;
  int a = 0;
  engine::Ref<engine::GameObject> goalkeeper;
  engine::Ref<engine::GameObject> GoalKeeper_Opponent;
  engine::Ref<engine::GameObject> lastTouched;
  engine::Ref<engine::GameObject> whoLastTouched;
  engine::Ref<engine::GameObject> candidateTosaqueBanda;
  engine::Vector3 postionBanda;
  engine::Vector3 target_saque_banda;
  std::array<engine::Color, kTeamColors> colorsTeamLocal = noColors();
  std::array<engine::Color, kTeamColors> colorsTeamVisit = noColors();
  engine::Ref<engine::GameObject> DualJoystick;
  engine::Ref<engine::GameObject> fifaaudio;

  InGameState GetState() const { return state; }
  // Sets the state; other components may also write `state` and `timeToChangeState` directly.
  void SetState(InGameState s);

  // The list's player nearest the ball that is not temporarily unselectable, closer than 1000 units;
  // ties keep the earlier player. Null when none qualifies.
  engine::GameObject* SearchPlayerNearBall(const std::vector<engine::Ref<engine::GameObject>>& list) const;
  // The corner kicker: the list's player nearest the ball among those the set-up did not send into the
  // corner area for being of the `gathered` role, so the area keeps its attackers; when every player
  // went there (the human's team is all attackers), the nearest of them all.
  engine::GameObject* searchCornerKicker(const std::vector<engine::Ref<engine::GameObject>>& list,
                                         Player::TypePlayer gathered) const;
  // Moves the list's players of one role to random points of the corner area, keeping their height.
  void PutPlayersInCornerArea(const std::vector<engine::Ref<engine::GameObject>>& list,
                              Player::TypePlayer role);
  // True while the keeper plays one of its diving saves.
  bool CheckIfGKisFlying(const GoalKeeperr& keeper) const;

  // Reads both team files and applies them to the field players and the team colours.
  void LoadTeams(const std::string& local, const std::string& visit);
  // Applies line-up entry `i` (entry 0 is the keeper's and changes nobody) to a local or visiting player.
  void ChoosePlayerSingle(int i, const std::string& name, const std::string& type);
  void ChooseOponentSingle(int i, const std::string& name, const std::string& type);

  // Routines of the end of the match and of the end screens.
  engine::Routine wingame1();
  engine::Routine PlayFinalSound();
  engine::Routine ShowShedule();
  engine::Routine LoadScene(std::string name);
  // Bound to the end-screen controls and the shield tweens.
  void startLoadScene(std::string name);
  void startShowShedule();
  void finishShieldTween();
  void Nothing() {}

  // Pure rules of the restarts, kept apart so they can be checked on their own.
  // Whether an object counts as the local side when deciding corners and goal kicks (keepers included).
  static bool isLocalSide(const engine::GameObject* toucher);
  // Whether the local team takes a throw-in after this last touch (only local field players count as local).
  static bool localTakesThrowIn(const engine::GameObject* whoLastTouched);
  // Whether a ball over a goal line is a goal kick rather than a corner.
  static bool isGoalKick(bool crossedVisitorsGoalLine, bool localTouchedLast);
  // The text the result panels and the trace name a final score by: "win", "loss" or "draw".
  static const char* resultName(int scoreLocal, int scoreVisiting);
  // The name of a state, as the trace writes it.
  static const char* stateName(InGameState s);
  // The difficulty a stored word stands for; any word but "Easy", "Medium" or "Hard" gives MEDIUM.
  static LevelOfDifficulty difficultyFromWord(const std::string& word);
  // True while the restart under way is the human's: it waits for the pass button.
  bool humanTakesRestart() const { return localTakesRestart_; }
  // Where a thrower holds the ball before the throw: in both hands above his head.
  static engine::Vector3 throwInHold(const Player& thrower);

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  void stepState();
  void stepPlaying();
  void finalWhistle();
  void showResultPanels();
  void stepPreGoal();
  void stepGoal();
  void stepPrepareToKickOff();
  void stepKickOff();
  void stepSaqueBanda();
  void stepSaqueBandaApuntando();
  void stepSaqueBandaSacando();
  void stepSaqueBandaSacado();
  void stepCorner();
  void stepCornerApuntando();
  void stepCornerSacando();
  void stepCornerSacando2();
  void stepCornerSacado();
  void stepSaquePuerta();
  void stepSaquePuertaCarrerilla();
  void stepSaquePuertaSacando();

  // Reads one team file into one side; false when it stopped at a fault (logged).
  bool loadTeam(const TeamFile& file, bool localTeam);
  // Places a restart taker at its spot and aims it; shared by throw-ins and corners.
  void aimTaker(Player& chosen, engine::Vector3 spot, bool visitingTaker);
  void setTeamState(Player::Player_State s);
  void releaseBall(engine::Vector3 force);
  void holdBallKinematic(bool kinematic);
  bool ballKinematic() const;
  engine::Rigidbody* ballBody() const;
  Player* taker() const;
  // True when the human pressed pass to take the restart; the press is used up by it.
  bool takeRestartPress();
  int clockMinutes() const;
  // Writes a "state" trace line when the state differs from the one last traced.
  void traceStateChange();

  // Whether the restart under way is the human's (it waits for the pass button) or the computer's.
  bool localTakesRestart_ = false;
  // A throw-in has just been released; its speed goes into the trace on the next frame.
  bool throwInInFlight_ = false;
  InGameState tracedState_ = InGameState::PLAYING;
  engine::Ref<engine::GameObject> loadingads_;
};

}  // namespace football
