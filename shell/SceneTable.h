#pragma once

#include <string_view>

namespace shell {

// The build's scenes, each named once here with its build position: every load by name or index, the
// registration of the builders and the tests read them from this table. Adding a scene is one line
// here and one beside its builder in scenes/Scenes.cpp; positions of scenes not built yet stay empty.
struct SceneTable {
  struct Scene {
    // The fixed build position, or kDevelopment for scenes placed by name after the game's own.
    int buildIndex;
    std::string_view name;
  };
  static constexpr int kDevelopment = -1;

  static constexpr Scene AgeGate{0, "AgeGate"};
  static constexpr Scene MainMenu{1, "MainMenu"};
  static constexpr Scene Football_Match{5, "Football_Match"};
  static constexpr Scene PenaltyShootOut{6, "7.SimpleMatchLogic"};
  static constexpr Scene SimpleSoundLogic{7, "6.SimpleSoundLogic"};
  static constexpr Scene Cricket{8, "Cricket"};

  static constexpr Scene Sandbox{kDevelopment, "Sandbox"};
  static constexpr Scene Showcase{kDevelopment, "Showcase"};
  static constexpr Scene StadiumPreview{kDevelopment, "StadiumPreview"};
  static constexpr Scene SpriteSamples{kDevelopment, "SpriteSamples"};
  static constexpr Scene CricketArt{kDevelopment, "CricketArt"};
  static constexpr Scene CricketArtField{kDevelopment, "CricketArtField"};
  static constexpr Scene CricketArtTeams{kDevelopment, "CricketArtTeams"};
  static constexpr Scene LibrarySamples{kDevelopment, "LibrarySamples"};
};

}  // namespace shell
