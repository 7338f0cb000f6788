/*
 * Keeps a batter's counters and writes each to its text as it is set; runs and balls also refresh
 * the strike rate.
 */
#include "cricket/match/BatterPanel.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/TextFormat.h"
#include "engine/ui/Text.h"

namespace cricket {

namespace {

void show(const engine::Ref<engine::Text>& text, std::string words) {
  // An unset text is skipped, but the setters still keep their counts.
  if (text) text->setText(std::move(words));
}

}  // namespace

void BatterPanel::SetRuns(int runs) {
  iRuns_ = runs;
  show(tRuns, std::to_string(runs));
  writeStrikeRate();
}

void BatterPanel::SetBalls(int balls) {
  iBalls_ = balls;
  show(tBalls, fmt::format("({})", balls));
  writeStrikeRate();
}

void BatterPanel::SetFours(int fours) {
  iFours_ = fours;
  show(tFours, std::to_string(fours));
}

void BatterPanel::SetSixes(int sixes) {
  iSixes_ = sixes;
  show(tSixes, std::to_string(sixes));
}

void BatterPanel::SetFallOfWicket(int runs) {
  show(tFOW, std::to_string(runs));
}

void BatterPanel::Reset() {
  SetSixes(0);
  SetFours(0);
  SetBalls(0);
  SetRuns(0);
  SetFallOfWicket(0);
  // Written directly because writeStrikeRate returns early at 0 balls.
  show(tSR, "0");
  show(tOutReason, "");
}

void BatterPanel::writeStrikeRate() {
  if (iBalls_ <= 0) return;
  // Runs per hundred balls: 30 runs off 20 balls give 150.
  show(tSR, engine::text::grouped2(double(iRuns_) / double(iBalls_) * 100.0));
}

}  // namespace cricket
