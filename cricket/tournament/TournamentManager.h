#pragma once

#include <vector>

#include "cricket/tournament/Bracket.h"
#include "cricket/tournament/Pool.h"
#include "cricket/tournament/UIStuff.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace cricket {

// A cricket tournament for the player's team: a pool stage against every other team of his pool in
// random order, then quarter-finals, semi-finals and a final. Only the player's matches are played;
// every other result is drawn. The run state outlives the scene and is reset only by Restart; the
// brackets belong to the scene. It also gives every match its target, single matches included.
class TournamentManager final : public engine::Behaviour {
 public:
  // Teams that go through from each pool.
  static constexpr int kQualifiersPerPool = 4;
  // Losses a run survives; they only lower the player's seeding.
  static constexpr int kLossesTolerated = 3;
  // Draws for one qualifying place before the first remaining team is put through: a pool whose
  // skills are all 0 would otherwise draw for ever.
  static constexpr int kMostDrawsPerPlace = 10000;

  // The scene's tournament, set when the component is created.
  static inline engine::Ref<TournamentManager> single;

  // The target of the player's match number n of a run, counted from 0.
  std::vector<int> runsRequiredProgression = {8, 9, 11, 14, 18, 23, 29, 36, 44, 53};
  // Only the first two pools take part in the knockout stage. The default matches the team file: two
  // pools of seven.
  std::vector<Pool> pools = {{{0, 1, 2, 3, 4, 5, 6}, {}}, {{7, 8, 9, 10, 11, 12, 13}, {}}};
  UIStuff uiStuff;

  // The player's wins and losses in the run.
  static inline int wins = 0;
  static inline int losses = 0;
  static bool InFinals() { return inFinals_; }
  // Set when the player wins or loses the final; never cleared.
  static bool WonTourney() { return wonTourney_; }
  static bool GotSecond() { return gotSecond_; }

  // Starts a run for the player's team: shuffles his pool opponents and draws both pools' qualifiers.
  void Restart(int playerUsingTeam);
  // The first opponent of the run; the counters stay at 0.
  int FindFirstOpponent();
  // Records the result of the match just played; the next opponent, or -1 when the run is over for
  // the player.
  int FindNextOpponent(bool playerWon);
  // The winners of the brackets in order: the player's result decides his bracket, a coin the others.
  static std::vector<int> BracketWinners(const std::vector<Bracket>& brackets, bool playerWon);
  // The target of the current match; the largest int once the progression runs out.
  static int RequiredRuns();
  // The next pool opponent; -1 when none is left.
  static int GetCurrentOpponent();
  // The player's team in the run; -1 before the first.
  static int PlayerTeam() { return playerTeam; }

  // The knockout brackets, each empty until its stage starts.
  const std::vector<Bracket>& quarterFinals() const { return quarterFinals_; }
  const std::vector<Bracket>& semiFinals() const { return semiFinals_; }
  const std::vector<Bracket>& finals() const { return finals_; }

  void onCreate() override;

 private:
  // The qualifiers of a pool in the order they were chosen.
  static std::vector<int> drawQualifiers(std::vector<int> candidates);
  // The player's opponent in these brackets; -1 when he is in none of them.
  static int partnerIn(const std::vector<Bracket>& brackets);
  Pool* playerPoolOf();
  int startQuarterFinals();
  int startSemiFinals(bool playerWon);
  int startFinal(bool playerWon);

  static inline int playerTeam = -1;
  // The index in `pools` of the pool holding the player's team; -1 for none.
  static inline int playerPool = -1;
  static inline std::vector<int> poolCombatOrder;
  static inline int currentGameInSeries = 0;
  // His place among his pool's qualifiers: one lower per loss.
  static inline int playerPlaceInBrackets = 0;
  static inline bool inFinals_ = false;
  static inline bool wonTourney_ = false;
  static inline bool gotSecond_ = false;

  std::vector<Bracket> quarterFinals_;
  std::vector<Bracket> semiFinals_;
  std::vector<Bracket> finals_;
};

}  // namespace cricket
