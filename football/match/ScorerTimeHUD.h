#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace football {

class CoreGame;

// The match clock: runs in fixed steps while the director is in open play and shows minutes and
// seconds as "MM:SS". With the default match-length option one second of open play is 36 clock seconds.
class ScorerTimeHUD final : public engine::Behaviour {
 public:
  // The match-length option used when none is stored.
  static constexpr int kDefaultTimeMatch = 5;

  float timeMatch = 0.0f;
  int minutes = 0;
  int seconds = 0;
  int timeMatchOptions = kDefaultTimeMatch;
  engine::Ref<CoreGame> coreGame;

  // The clock seconds one second of open play is worth with this option.
  static float clockRate(int timeMatchOptions);
  // Splits clock seconds into whole minutes and seconds, as the display shows them.
  static void split(float timeMatch, int& minutes, int& seconds);
  // "07:05" for 7 minutes and 5 seconds; at least two digits each.
  static std::string format(int minutes, int seconds);

  // What the clock shows; also written to the text element on its object, when there is one.
  const std::string& text() const { return text_; }

  void onStart() override;
  void onFixedStep() override;

 private:
  void show();

  std::string text_ = "00:00";
};

}  // namespace football
