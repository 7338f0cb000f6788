#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cricket/match/MatchSounds.h"
#include "cricket/match/Pitch.h"
#include "cricket/match/Team.h"
#include "cricket/match/UIInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace engine {
class Material;
}  // namespace engine

namespace lib {
class AnimatedSprite;
}  // namespace lib

namespace shell {
class PauseScript;
}  // namespace shell

namespace cricket {

class Ball1;
class BatterPanel;
class HitData;
class PitchData;

// Directs one cricket chase ball by ball: the player's team bats one innings against a target while
// the other side bowls. Before each ball the batting card waits for a tap, the bowler delivers one of
// the authored deliveries, and the timing of the player's swing decides the stroke and its runs. In
// tournament mode a won match leads straight to the next opponent in the same scene.
class GameManager1 final : public engine::Behaviour {
 public:
  using StrikeType = Pitch::StrikeType;

  static constexpr float kShortestPauseBeforeBall = 1.0f;
  static constexpr float kLongestPauseBeforeBall = 2.0f;
  // The runs of a stroke show a second after contact, for a second.
  static constexpr float kRunsShownAfter = 1.0f;
  static constexpr float kRunsShownFor = 1.0f;
  static constexpr float kOutShownAfter = 1.0f;
  static constexpr float kOutShownFor = 0.7f;
  // A tap sooner than this after a panel opens is not taken as an answer to it.
  static constexpr float kTapGuard = 0.2f;
  static constexpr int kLastBallOfOver = 5;
  // A single match draws its opponent from the team list's first fourteen teams.
  static constexpr int kTeamsToDrawFrom = 14;
  static constexpr const char* kAdCaller = "GameManager1";

  // The scene's director, set when it is created.
  static inline engine::Ref<GameManager1> single;

  // Scene set-up.
  std::shared_ptr<engine::Material> batterMaterial;
  std::shared_ptr<engine::Material> fielderMaterial;
  engine::Ref<PitchData> pitchData;
  engine::Ref<HitData> hitdata;
  engine::Ref<Ball1> ball;
  engine::Ref<lib::AnimatedSprite> batter;
  engine::Ref<lib::AnimatedSprite> pitcher;
  // Signals the dismissals and the sixes.
  engine::Ref<lib::AnimatedSprite> umpire;
  engine::Ref<MatchSounds> sounds;
  // The scene's pause: the presses that pause, work the pause menu and resume are its own, not taps
  // the match waits for.
  engine::Ref<shell::PauseScript> pauseScript;
  std::string swingLeftAnimation = "SwingLeft";
  std::string swingRightAnimation = "SwingRight";
  // The batter and the umpire stand ready for every ball and react to its result.
  std::string idleAnimation = "Idle";
  std::string bowledAnimation = "Bowled";
  std::string celebrateAnimation = "Celebrate";
  std::string umpireOutAnimation = "Out";
  std::string umpireSixAnimation = "Six";
  // The bowler runs in for this long before the delivery, inside the pause before it (none when 0).
  std::string runUpAnimation = "RunUp";
  float runUpSeconds = 0.0f;
  int oversPerGame = 4;
  UIInfo uiInfo;

  // For the scene's controls.
  void SetBattingTeam(int teamIndex);
  void SetFieldingTeam(int teamIndex);
  void SetTournamentMode(bool on) { isTourney_ = on; }
  // Needs a batting team.
  void StartGame();
  void SwingLeft() { swing(StrikeType::Left); }
  void SwingRight() { swing(StrikeType::Right); }

  // The bowler's release and the bat's contact, sent by the figures' animations; the end of a ball,
  // sent by its delivery's timer. Each does nothing without a director.
  static void PitchNow();
  static void HitNow();
  static void EndBowl();

  // What the match stands at.
  int currentRuns() const { return currentRuns_; }
  int currentOver() const { return currentOver_; }
  int currentPitchInOver() const { return currentPitchInOver_; }
  int ballsThrown() const { return ballsThrown_; }
  // The target of the match in progress: the runs must pass it.
  int target() const;
  bool gameIsOver() const { return gameIsOver_; }
  bool won() const { return won_; }
  bool bowlIsOver() const { return bowlIsOver_; }
  bool isTourney() const { return isTourney_; }
  // True while the match waits for a tap.
  bool waitingForTap() const { return waitingForTap_; }
  // True from the release until the ball ends.
  bool ballInFlight() const { return ballInFlight_; }
  // True once the current ball is struck.
  bool pitchWasHit() const { return pitchWasHit_; }
  const Pitch* currentPitch() const { return currentPitch_ ? &*currentPitch_ : nullptr; }
  // Game time of the last release.
  double releaseTime() const { return releaseTime_; }
  const Team& playerTeam() const { return playerTeam_; }
  const Team& fieldTeam() const { return fieldTeam_; }
  int currentBatterIndex() const { return currentBatterIndex_; }
  int otherBatterIndex() const { return otherBatterIndex_; }
  int currentBowlerIndex() const { return currentBowlerIndex_; }
  Player1& currentBatter() { return playerTeam_.players[std::size_t(currentBatterIndex_)]; }
  Player1& otherBatter() { return playerTeam_.players[std::size_t(otherBatterIndex_)]; }
  const Player1& currentBowler() const { return fieldTeam_.players[std::size_t(currentBowlerIndex_)]; }
  // The striker's line of the batting card; none when the card has too few lines.
  BatterPanel* currentBatterInfo() const { return lineOf(currentBatterIndex_); }

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

  static void reflect(engine::TypeBuilder<GameManager1>& t);

 private:
  BatterPanel* lineOf(int batterIndex) const;
  // Writing these two refreshes the scoreboard.
  void setCurrentPitchInOver(int balls);
  void setCurrentRuns(int runs);

  engine::Routine RunGame();
  void setUpInnings();
  engine::Routine PlayBall();
  engine::Routine EndOfInnings();
  void RandomPitch();
  void NextBatter();
  void RefreshBatterGraphics();
  void ShowScorePanel(bool shown);
  engine::Routine WaitInput();
  // True when the player has tapped, clicked or pressed a key to go on, this frame.
  bool tapped();
  void swing(StrikeType strike);
  engine::Routine AttemptHit();
  engine::Routine AddRuns(int runs);
  void HitWicket();
  void PutCurrentBatterOut(const std::string& reason);
  engine::Routine Out();
  void endBowlNow();
  void EndGame();
  void exchangeEnds();
  int battersNotOut() const;
  void showWicketsFallen();
  void traceTournament() const;
  void requestAdvert() const;

  std::optional<Pitch> currentPitch_;
  StrikeType currentStrike_ = StrikeType::Left;
  Team playerTeam_;
  Team fieldTeam_;
  int playerTeamIndex_ = -1;
  bool fieldTeamChosen_ = false;
  int currentBatterIndex_ = -1;
  int otherBatterIndex_ = 1;
  int currentBowlerIndex_ = 0;
  int currentOver_ = 1;
  int currentPitchInOver_ = 0;
  int ballsThrown_ = 0;
  int currentRuns_ = 0;
  bool gameIsOver_ = false;
  bool bowlIsOver_ = false;
  bool swung_ = true;
  bool pitchWasHit_ = false;
  bool won_ = false;
  bool isTourney_ = false;
  int nonTourneyRR_ = 0;
  bool waitingForTap_ = false;
  // The last frame the game was seen paused while the match waited for a tap.
  long long pausedFrame_ = -2;
  bool ballInFlight_ = false;
  double releaseTime_ = 0.0;
  // The ball has its one result: the stumps broke, so a later contact plays nothing.
  bool ballDecided_ = false;
  // Strokes whose runs are still to be added; the ball ends only once they are, so its runs count
  // in its own slot and before any end-of-innings check.
  int runsPending_ = 0;
  bool endBowlWaiting_ = false;
  engine::SubscriptionToken ballEndedToken_ = 0;
  engine::SubscriptionToken battingChosenToken_ = 0;
  engine::SubscriptionToken fieldingChosenToken_ = 0;
};

}  // namespace cricket
