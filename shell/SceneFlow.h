#pragma once

#include <string_view>

#include "shell/SceneTable.h"

namespace shell {

// How the shell moves between scenes: loads by name or build position in the current world. A load
// already waiting for the end of the frame is not asked for again, so a double press loads once.
class SceneFlow {
 public:
  static constexpr std::string_view kMainMenu = SceneTable::MainMenu.name;
  static constexpr std::string_view kFootballMatch = SceneTable::Football_Match.name;
  static constexpr int kMainMenuIndex = SceneTable::MainMenu.buildIndex;
  static constexpr int kCricketIndex = SceneTable::Cricket.buildIndex;
  // The places the menus lead to whose scenes are not in the build yet: they join the scene table as
  // they arrive.
  static constexpr std::string_view kPlayerEntry = "PlayerEntry";
  static constexpr int kAfterStadiumIndex = 2;
  static constexpr int kTrainingIndex = 7;

  static bool load(std::string_view name);
  static bool load(int buildIndex);
  // Loads the current scene again, by its build position.
  static bool reload();
  // True when the build holds this scene (the modes arrive one by one).
  static bool exists(std::string_view name);
  static bool exists(int buildIndex);
};

}  // namespace shell
