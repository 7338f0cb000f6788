#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace shell {

// Every key the game keeps in the preference store, named once: every reader and writer uses these.
// Keys are case-sensitive and spelt as the stored data has always spelt them ("TotalCOins",
// "instrruction"), so that an existing installation keeps its coins and choices.
struct PreferenceKeys {
  // Coin balance of the ball shop (int, 0 when missing).
  static constexpr std::string_view TotalCOins = "TotalCOins";
  // Coins won in the penalty mode (int); not the shop balance.
  static constexpr std::string_view coins = "coins";
  // Any non-zero value switches off the adverts at the places that test it (int).
  static constexpr std::string_view ADSUNLOCK = "ADSUNLOCK";
  // 1 once the how-to-play panel has been dismissed (int).
  static constexpr std::string_view instrruction = "instrruction";
  // Present once the age question has been answered (float).
  static constexpr std::string_view AgeConfirm = "AgeConfirm";
  // Day of the month the daily reminder was last scheduled on (int).
  static constexpr std::string_view currentdate = "currentdate";
  // The reminder switch, stored but not used (int).
  static constexpr std::string_view toggle = "toggle";
  // "true" once a rewarded video was watched to the end (text).
  static constexpr std::string_view GetReward = "GetReward";
  // Football difficulty: "Easy", "Medium" or "Hard" (text).
  static constexpr std::string_view LevelOfDifficulty = "LevelOfDifficulty";
  // The human player's national team (text).
  static constexpr std::string_view Local = "Local";
  // The computer's national team (text).
  static constexpr std::string_view Visit = "Visit";
  // Kind of football match; "Friendly" is the only value written (text).
  static constexpr std::string_view KindCompetition = "KindCompetition";
  // "Yes" once a friendly match has been started (text).
  static constexpr std::string_view NeverPlayed = "NeverPlayed";
  // Match-length option (int, 5 when missing).
  static constexpr std::string_view TimeMatch = "TimeMatch";
  // Goals of the human and of the computer team in the last finished match (int).
  static constexpr std::string_view ScoreLocal = "ScoreLocal";
  static constexpr std::string_view ScoreVisit = "ScoreVisit";
  // Goals scored by the human team over all matches (int).
  static constexpr std::string_view Goals = "Goals";
  // Cup team marker, stored but not used (text).
  static constexpr std::string_view CupTeam = "CupTeam";
  // 1 when the player switched the music off in the settings (int, 0 when missing).
  static constexpr std::string_view MusicOff = "MusicOff";
  // 1 when the player switched the sound effects off in the settings (int, 0 when missing).
  static constexpr std::string_view EffectsOff = "EffectsOff";
  // The shop item name of the ball the player chose to use (text; the first ball when missing).
  static constexpr std::string_view BallInUse = "BallInUse";

  static constexpr std::array<std::string_view, 21> game = {
      TotalCOins,  coins,      ADSUNLOCK,         instrruction, AgeConfirm, currentdate,
      toggle,      GetReward,  LevelOfDifficulty, Local,        Visit,      KindCompetition,
      NeverPlayed, TimeMatch,  ScoreLocal,        ScoreVisit,   Goals,      CupTeam,
      MusicOff,    EffectsOff, BallInUse};

  // The shop's ownership keys: each is the name of a ball's shop item, and 1 under it means the player
  // owns that ball. They are a family of their own, so no ball may be named like a game key.
  static constexpr std::array<std::string_view, 6> shopBalls = {"BallClassic", "BallSunset", "BallOcean",
                                                                "BallMeadow",  "BallNight",  "BallGold"};
};

static_assert(std::none_of(PreferenceKeys::shopBalls.begin(), PreferenceKeys::shopBalls.end(),
                           [](std::string_view ball) {
                             return std::find(PreferenceKeys::game.begin(), PreferenceKeys::game.end(),
                                              ball) != PreferenceKeys::game.end();
                           }),
              "a shop ball is named like a game key");

}  // namespace shell
