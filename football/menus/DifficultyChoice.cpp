/*
 * Keeps the difficulty as a word in the preferences and maps it to a button index, so the button
 * colours follow the stored choice at start and after each valid press.
 */
#include "football/menus/DifficultyChoice.h"

#include "engine/platform/PreferenceStore.h"
#include "shell/PreferenceKeys.h"

namespace football {

int DifficultyChoice::stored() {
  const std::string word =
      engine::PreferenceStore::global().getString(shell::PreferenceKeys::LevelOfDifficulty);
  for (std::size_t i = 0; i < kWords.size(); ++i) {
    if (word == kWords[i]) return static_cast<int>(i);
  }
  // The comparison is exact, so "easy" also ends here and gives 1, "Medium".
  return kDefault;
}

void DifficultyChoice::choose(int level) {
  // An index outside 0 to 2 changes neither the stored word nor the colours.
  if (level < 0 || level >= static_cast<int>(kWords.size())) return;
  engine::PreferenceStore::global().setString(shell::PreferenceKeys::LevelOfDifficulty,
                                              kWords[static_cast<std::size_t>(level)]);
  mark(level);
}

void DifficultyChoice::onStart() {
  mark(stored());
}

void DifficultyChoice::mark(int level) {
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (engine::Image* face = faces[i].get()) {
      face->setColor(static_cast<int>(i) == level ? chosenColour : otherColour);
    }
  }
}

}  // namespace football
