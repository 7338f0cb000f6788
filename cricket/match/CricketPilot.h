#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollStrip.h"

namespace cricket {

class GameManager1;
class TeamChooser;

// Under --autoplay, plays the cricket scene as a person would, through the same controls: picks a team
// and the way to play on the chooser, taps through every panel that waits for a tap, and swings at each
// delivery with the arrow keys, reading its line and aiming the bat's contact at the ball's arrival with
// a person's timing error. A full-screen advert is the advert closer's to close: no tap is spent on it.
// After a run has ended (the scene is loaded again) it goes home from the chooser.
class CricketPilot final : public engine::Behaviour {
 public:
  static constexpr bool kCloneable = false;
  // Real seconds a person takes to answer a screen, and to try again when a tap went unheeded.
  static constexpr double kShortestLook = 0.5;
  static constexpr double kLongestLook = 1.3;
  static constexpr double kTryAgainAfter = 1.5;
  // The finger the pilot taps with, numbered apart from the advert closer's and any real ones.
  static constexpr long long kFinger = 9020;

  // Runs started in this run of the game: even ones are tournaments, odd ones single matches.
  static inline int runsStarted = 0;
  // Set when a run played in the scene has ended with the scene: the next chooser goes home.
  static inline bool runEnded = false;

  engine::Ref<GameManager1> director;
  engine::Ref<TeamChooser> chooser;
  // The scrolling strip of team tiles: the tile to press is scrolled into view first.
  engine::Ref<engine::ScrollStrip> tileScroller;
  engine::Ref<engine::Button> singleMatch;
  engine::Ref<engine::Button> tournament;
  engine::Ref<engine::Button> home;
  // Game seconds from the press of a swing to the bat's contact: the swing clip's lead.
  float swingLead = 0.0f;
  // A person's timing: the standard deviation of his contact around the ball's arrival, in seconds,
  // and how often he reads a ball's line wrong.
  float timingError = 0.05f;
  float wrongSideChance = 0.06f;

  void onFrame() override;
  void onDestroy() override;

 private:
  // Presses a screen control once a person would have looked at it; true once pressed.
  bool pressWhenReady(engine::Button* control, double now);
  void choose(double now);
  void answerTaps(double now);
  void swingAtTheBall();
  void releaseHeld();

  double lookUntil_ = -1.0;
  // The tile the pilot means to press, -1 before it has picked one.
  int tileToPress_ = -1;
  bool started_ = false;
  bool goingHome_ = false;
  bool fingerDown_ = false;
  engine::KeyCode keyDown_ = engine::KeyCode::None;
  // The release the pilot has planned its swing for, and when to press.
  double plannedRelease_ = -1.0;
  double pressAt_ = -1.0;
  bool swingRight_ = false;
};

}  // namespace cricket
