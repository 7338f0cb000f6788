/*
 * Drives a tournament run from match results. Restart fills the queue of pool opponents and draws
 * the qualifiers, FindFirstOpponent then opens the run, and FindNextOpponent follows each match.
 * That call takes teams off the queue until it is empty, then starts the first knockout stage that
 * has no brackets yet, pairing the winners of the stage before. The counters and the queue are
 * static, while the qualifiers and brackets sit in the instance, so a run needs the same instance
 * from the quarter-finals on.
 */
#include "cricket/tournament/TournamentManager.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "cricket/match/TeamData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "lib/extensions/ArrayExtensions.h"

namespace cricket {

namespace {

// An index without a team counts as a team of default skill, so a draw can go on.
int skillOf(int teamIndex) {
  const Team* team = TeamData::teamAt(teamIndex);
  return team != nullptr ? team->skill : Team{}.skill;
}

// The teams in a random order: each drawn uniformly from those still left.
std::vector<int> shuffled(std::vector<int> remaining) {
  std::vector<int> order;
  while (!remaining.empty()) {
    const int next = lib::RandomElement(remaining);
    // Taking the drawn team out is what ends the loop and keeps it from being drawn again.
    remaining = lib::Without(remaining, {next});
    order.push_back(next);
  }
  return order;
}

}  // namespace

void TournamentManager::onCreate() {
  single = this;
}

void TournamentManager::Restart(int playerUsingTeam) {
  losses = 0;
  wins = 0;
  inFinals_ = false;
  playerTeam = playerUsingTeam;
  currentGameInSeries = 0;
  playerPlaceInBrackets = 0;
  // A run in the same scene as an earlier one starts from an empty knockout stage.
  quarterFinals_.clear();
  semiFinals_.clear();
  finals_.clear();

  const auto own = std::find_if(pools.begin(), pools.end(), [&](const Pool& pool) {
    return lib::ContainsElement(pool.teams, playerTeam);
  });
  // The index is kept instead of a pointer because it is static and the pools belong to the
  // instance.
  playerPool = own == pools.end() ? -1 : int(own - pools.begin());
  if (playerPool < 0) engine::log::error(fmt::format("Team {} is in no tournament pool", playerTeam));

  const std::vector<int> opponents =
      own == pools.end() ? std::vector<int>{} : lib::Without(own->teams, {playerTeam});
  // A pool of seven leaves six opponents, so six pool matches.
  poolCombatOrder = shuffled(opponents);
  if (own != pools.end()) {
    // The player is left out of this draw: startQuarterFinals inserts him once his losses are
    // known.
    own->winners = drawQualifiers(opponents);
    // The first team chosen goes last, after the places the player may drop to.
    std::reverse(own->winners.begin(), own->winners.end());
  }
  for (int i = 0; i < int(pools.size()); ++i) {
    if (i == playerPool) continue;
    // Only the first pool that is not the player's gets qualifiers here; the loop then stops.
    pools[std::size_t(i)].winners = drawQualifiers(pools[std::size_t(i)].teams);
    break;
  }
}

// Fills each place by drawing a team uniformly and keeping it only if it passes a roll against its
// skill, so stronger teams tend to go through earlier. A team that fails stays among the
// candidates and may be drawn again for the same place. The candidates are a copy, so the pool's
// own team list is untouched.
std::vector<int> TournamentManager::drawQualifiers(std::vector<int> candidates) {
  std::vector<int> winners;
  while (int(winners.size()) < kQualifiersPerPool && !candidates.empty()) {
    int chosen = -1;
    for (int draw = 0; draw < kMostDrawsPerPlace && chosen < 0; ++draw) {
      const int candidate = lib::RandomElement(candidates);
      if (engine::Random::global().range(0, 100) < skillOf(candidate)) chosen = candidate;
    }
    if (chosen < 0) {
      chosen = candidates.front();
      engine::log::warning(
          fmt::format("No team of a tournament pool qualified in {} draws; team {} goes through",
                      kMostDrawsPerPlace, chosen));
    }
    winners.push_back(chosen);
    candidates = lib::Without(candidates, {chosen});
  }
  if (int(winners.size()) < kQualifiersPerPool) {
    engine::log::error(fmt::format("A tournament pool has only {} of the {} qualifiers it needs",
                                   winners.size(), kQualifiersPerPool));
  }
  return winners;
}

// Call it right after Restart. It removes the opponent it returns from the queue, as any later
// call does.
int TournamentManager::FindFirstOpponent() {
  // FindNextOpponent counts a won match: start one below so the counters end at 0.
  --wins;
  --currentGameInSeries;
  return FindNextOpponent(true);
}

int TournamentManager::FindNextOpponent(bool playerWon) {
  if (playerWon) {
    ++wins;
  } else {
    ++losses;
    ++playerPlaceInBrackets;
    // The fourth loss ends the run at once, before the match number moves or another stage is
    // drawn.
    if (losses > kLossesTolerated) return -1;
  }
  // This picks the next target in RequiredRuns. With the default pools and progression the six
  // pool matches use entries 0 to 5 (8 to 23), the quarter-final entry 6 (29) and the final entry
  // 8 (44).
  ++currentGameInSeries;

  if (!poolCombatOrder.empty()) {
    inFinals_ = false;
    const int next = poolCombatOrder.front();
    poolCombatOrder.erase(poolCombatOrder.begin());
    return next;
  }
  inFinals_ = true;
  // The first stage without brackets is the one to start, so each call moves at most one stage on.
  if (quarterFinals_.empty()) return startQuarterFinals();
  if (semiFinals_.empty()) return startSemiFinals(playerWon);
  if (finals_.empty()) return startFinal(playerWon);
  // The final was the player's last match; a final without him says nothing about him.
  if (finals_.front().contains(playerTeam)) {
    if (playerWon) {
      wonTourney_ = true;
    } else {
      gotSecond_ = true;
    }
  }
  return -1;
}

Pool* TournamentManager::playerPoolOf() {
  // A playerPool of -1 fails the index test and gives null.
  return lib::IsValidIndexFor(playerPool, pools) ? &pools[std::size_t(playerPool)] : nullptr;
}

int TournamentManager::startQuarterFinals() {
  if (Pool* own = playerPoolOf()) {
    // Each loss seeds the player one place lower; his pool's qualifier pushed past the fourth place is out.
    const auto place = std::min<std::size_t>(std::size_t(playerPlaceInBrackets), own->winners.size());
    own->winners.insert(own->winners.begin() + std::ptrdiff_t(place), playerTeam);
  }
  const bool twoFullPools = pools.size() >= 2 && int(pools[0].winners.size()) >= kQualifiersPerPool &&
                            int(pools[1].winners.size()) >= kQualifiersPerPool;
  if (!twoFullPools) {
    engine::log::error("The quarter-finals need two tournament pools with four qualifiers each");
    return -1;
  }
  // Pairs crosswise: place 0 of one pool meets place 3 of the other, 1 meets 2, and so on. Fewer
  // losses therefore bring the player a team that was drawn later.
  for (int i = 0; i < kQualifiersPerPool; ++i) {
    quarterFinals_.push_back(Bracket::make(pools[0].winners[std::size_t(i)],
                                           pools[1].winners[std::size_t(kQualifiersPerPool - 1 - i)],
                                           uiStuff.quarterFinalBrackets[std::size_t(i)]));
  }
  return partnerIn(quarterFinals_);
}

int TournamentManager::startSemiFinals(bool playerWon) {
  // Indexing w up to 3 relies on startQuarterFinals adding all four brackets or none.
  const std::vector<int> w = BracketWinners(quarterFinals_, playerWon);
  semiFinals_ = {Bracket::make(w[0], w[1], uiStuff.semiFinalBrackets[0]),
                 Bracket::make(w[2], w[3], uiStuff.semiFinalBrackets[1])};
  return partnerIn(semiFinals_);
}

int TournamentManager::startFinal(bool playerWon) {
  const std::vector<int> w = BracketWinners(semiFinals_, playerWon);
  finals_ = {Bracket::make(w[0], w[1], uiStuff.finalBracket)};
  return partnerIn(finals_);
}

int TournamentManager::partnerIn(const std::vector<Bracket>& brackets) {
  // After a loss the player is in no bracket of the next stage.
  for (const Bracket& bracket : brackets) {
    if (bracket.team1 == playerTeam) return bracket.team2;
    if (bracket.team2 == playerTeam) return bracket.team1;
  }
  return -1;
}

// Also lights the win and loss marks of each bracket. Run it once per stage, since a second call
// would toss new coins and could disagree with the marks already shown.
std::vector<int> TournamentManager::BracketWinners(const std::vector<Bracket>& brackets, bool playerWon) {
  std::vector<int> winners;
  for (const Bracket& bracket : brackets) {
    bool team1Won = false;
    if (bracket.team1 == playerTeam) {
      team1Won = playerWon;
    } else if (bracket.team2 == playerTeam) {
      team1Won = !playerWon;
    } else {
      // Skill plays no part in the knockouts.
      team1Won = engine::Random::global().value() < 0.5f;
    }
    winners.push_back(team1Won ? bracket.team1 : bracket.team2);
    bracket.showWinner(team1Won);
  }
  return winners;
}

int TournamentManager::RequiredRuns() {
  const TournamentManager* manager = single.get();
  if (manager == nullptr || !lib::IsValidIndexFor(currentGameInSeries, manager->runsRequiredProgression)) {
    // No score can pass this value, so without a progression entry the target is out of reach.
    return std::numeric_limits<int>::max();
  }
  return manager->runsRequiredProgression[std::size_t(currentGameInSeries)];
}

int TournamentManager::GetCurrentOpponent() {
  // Looks without removing; a team FindNextOpponent has returned is already off the queue.
  return poolCombatOrder.empty() ? -1 : poolCombatOrder.front();
}

}  // namespace cricket
