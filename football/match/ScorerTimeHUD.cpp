/*
 * Runs the match clock and shows it as minutes and seconds. onStart reads the stored match length,
 * which sets how fast the clock runs; each fixed step then adds to timeMatch during open play,
 * splits it into minutes and seconds and writes the text.
 */
#include "football/match/ScorerTimeHUD.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "football/match/CoreGame.h"
#include "shell/PreferenceKeys.h"

namespace football {

// Clock seconds per second of play: option 2 gives 90, so 5400 clock seconds pass in 60. The
// option must not be zero, which onStart sees to.
float ScorerTimeHUD::clockRate(int option) {
  return 180.0f / static_cast<float>(option);
}

void ScorerTimeHUD::split(float clockSeconds, int& wholeMinutes, int& wholeSeconds) {
  // Works in whole hundredths: 125.5 becomes 12550, which gives 2 minutes and, from the remaining
  // 550, 5 seconds.
  const int t = static_cast<int>(clockSeconds * 100.0f);
  wholeMinutes = t / 6000;
  wholeSeconds = (t % 6000) / 100;
}

std::string ScorerTimeHUD::format(int wholeMinutes, int wholeSeconds) {
  return engine::text::twoDigits(wholeMinutes) + ":" + engine::text::twoDigits(wholeSeconds);
}

void ScorerTimeHUD::onStart() {
  if (!coreGame) coreGame = gameObject().world().findObjectOfType<CoreGame>();
  const engine::PreferenceStore& prefs = engine::PreferenceStore::global();
  timeMatchOptions = prefs.hasKey(shell::PreferenceKeys::TimeMatch)
                         ? prefs.getInt(shell::PreferenceKeys::TimeMatch)
                         : kDefaultTimeMatch;
  // Zero would divide by zero in clockRate, and a negative length would run the clock backwards.
  if (timeMatchOptions <= 0) {
    engine::log::warning("Football: the stored \"TimeMatch\" " + std::to_string(timeMatchOptions) +
                         " is no match length; playing " + std::to_string(kDefaultTimeMatch));
    timeMatchOptions = kDefaultTimeMatch;
  }
}

void ScorerTimeHUD::onFixedStep() {
  const CoreGame* director = coreGame.get();
  if (director && director->state == CoreGame::InGameState::PLAYING) {
    timeMatch += gameObject().world().time().deltaTime() * clockRate(timeMatchOptions);
  }
  split(timeMatch, minutes, seconds);
  show();
}

void ScorerTimeHUD::show() {
  text_ = format(minutes, seconds);
  if (engine::Text* label = getComponent<engine::Text>()) label->setText(text_);
}

}  // namespace football
