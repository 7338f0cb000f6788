/*
 * Times named scopes and tabulates the results. The constructor notes the world's real time, its
 * frame count and a steady clock; the destructor takes the differences and folds them into one
 * program-wide map keyed by name. The table reads that map, so a scope appears there only after it
 * has ended once.
 */
#include "lib/debug/Profilator.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Overlay.h"

namespace lib {

namespace {

constexpr float kNameWidth = 150.0f;
constexpr float kNumberWidth = 70.0f;

const engine::Time& time() {
  return engine::World::current().time();
}

// The name cell, then number cells.
void drawCells(engine::ImmediateGui& gui, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) gui.label(cells[i], {i == 0 ? kNameWidth : kNumberWidth});
}

}  // namespace

Profilator::Profilator(std::string measured)
    : stopwatch(std::chrono::steady_clock::now()),
      name(std::move(measured)),
      start(float(time().realTimeSinceStartup())),
      startFrame(time().frameCount()) {}

Profilator::~Profilator() {
  const float end = float(time().realTimeSinceStartup());
  const int frames = int(time().frameCount() - startFrame);
  // The first run of a name creates its entry here; a name removed while its scope still runs
  // comes back the same way.
  p& stats = profiles()[name];
  stats.last = end - start;
  // Starting from infinity, the least takes the first run's value whatever it is.
  stats.least = std::min(stats.least, stats.last);
  stats.most = std::max(stats.most, stats.last);
  stats.count += 1;
  stats.total += stats.last;
  stats.frames += frames;
  stats.framesLast = frames;
  stats.lastSW = std::chrono::duration<double>(std::chrono::steady_clock::now() - stopwatch).count();
}

std::map<std::string, Profilator::p>& Profilator::profiles() {
  static std::map<std::string, p> byName;
  return byName;
}

void Profilator::ShowAll(engine::ImmediateGui& gui) {
  {
    engine::ImmediateGui::Horizontal header(gui);
    drawCells(gui, {"Name", "Last S", "Average S", "Most S", "Least S", "Last F", "Average F", "SW Last S",
                    "Count"});
  }
  // Names are gathered first because erasing inside the loop would invalidate the iterator it
  // stands on.
  std::vector<std::string> removed;
  for (const auto& [measured, stats] : profiles()) {
    engine::ImmediateGui::IdScope scope(gui, measured);
    engine::ImmediateGui::Horizontal row(gui);
    // Average frames use whole-number division: 7 frames over 2 runs show as 3.
    drawCells(gui, {measured, fmt::format("{}", stats.last),
                    fmt::format("{}", stats.total / float(stats.count)), fmt::format("{}", stats.most),
                    fmt::format("{}", stats.least), fmt::format("{}", stats.framesLast),
                    fmt::format("{}", stats.count == 0 ? 0 : stats.frames / stats.count),
                    fmt::format("{}", stats.lastSW), fmt::format("{}", stats.count)});
    gui.flexibleSpace();
    if (gui.button("Remove")) removed.push_back(measured);
  }
  for (const std::string& gone : removed) profiles().erase(gone);
}

void Profilator::ShowAll(engine::Overlay& overlay) {
  engine::ImmediateGui gui(overlay);
  ShowAll(gui);
}

}  // namespace lib
