#pragma once

#include <string_view>

namespace shell {

// How the shell moves between scenes: loads by name or build position in the current world. A load
// already waiting for the end of the frame is not asked for again, so a double press loads once.
class SceneFlow {
 public:
  static constexpr std::string_view kMainMenu = "MainMenu";
  static constexpr std::string_view kPlayerEntry = "PlayerEntry";
  static constexpr std::string_view kFootballMatch = "Football_Match";
  static constexpr int kMainMenuIndex = 1;
  static constexpr int kAfterStadiumIndex = 2;
  static constexpr int kAfterAnthemIndex = 3;
  static constexpr int kTrainingIndex = 7;
  static constexpr int kCricketIndex = 8;

  static bool load(std::string_view name);
  static bool load(int buildIndex);
  // Loads the current scene again, by its build position.
  static bool reload();
  // True when the build holds this scene (the modes arrive one by one).
  static bool exists(std::string_view name);
  static bool exists(int buildIndex);
};

}  // namespace shell
