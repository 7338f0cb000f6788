#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace football {

// The menus' choice of how hard the computer plays: stores "Easy", "Medium" or "Hard" under
// "LevelOfDifficulty", which the match director reads, and marks the chosen button.
class DifficultyChoice final : public engine::Behaviour {
 public:
  static constexpr std::array<const char*, 3> kWords = {"Easy", "Medium", "Hard"};
  // The choice before the player has made one, as the director takes it.
  static constexpr int kDefault = 1;

  // The faces of the three buttons, in the order of kWords.
  std::array<engine::Ref<engine::Image>, 3> faces;
  engine::Color chosenColour;
  engine::Color otherColour;

  // The stored word's position in kWords; the default for a word that is none of them.
  static int stored();
  void choose(int level);

  void onStart() override;

 private:
  void mark(int level);
};

}  // namespace football
