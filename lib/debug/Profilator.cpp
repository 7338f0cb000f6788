#include "lib/debug/Profilator.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/ui/Overlay.h"

namespace lib {

namespace {

constexpr float kNameWidth = 150.0f;
constexpr float kNumberWidth = 70.0f;
constexpr float kRemoveWidth = 70.0f;
constexpr float kRowHeight = 20.0f;
constexpr int kTextSize = 12;

const engine::Time& time() {
  return engine::World::current().time();
}

// One table row from the top of the screen: a name cell then number cells, left to right.
void drawRow(engine::Overlay& overlay, float top, const std::vector<std::string>& cells) {
  float x = 0.0f;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const float width = i == 0 ? kNameWidth : kNumberWidth;
    overlay.drawLabel(engine::Rect(x, top - kRowHeight, width, kRowHeight), cells[i], kTextSize);
    x += width;
  }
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
  p& stats = profiles()[name];
  stats.last = end - start;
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

void Profilator::ShowAll(engine::Overlay& overlay, std::optional<engine::Vector2> clickAt) {
  float top = overlay.screenHeight();
  drawRow(overlay, top,
          {"Name", "Last S", "Average S", "Most S", "Least S", "Last F", "Average F", "SW Last S", "Count"});
  std::vector<std::string> removed;
  for (const auto& [measured, stats] : profiles()) {
    top -= kRowHeight;
    drawRow(
        overlay, top,
        {measured, fmt::format("{}", stats.last), fmt::format("{}", stats.total / float(stats.count)),
         fmt::format("{}", stats.most), fmt::format("{}", stats.least), fmt::format("{}", stats.framesLast),
         fmt::format("{}", stats.count == 0 ? 0 : stats.frames / stats.count),
         fmt::format("{}", stats.lastSW), fmt::format("{}", stats.count)});
    const engine::Rect button(overlay.screenWidth() - kRemoveWidth, top - kRowHeight, kRemoveWidth,
                              kRowHeight);
    overlay.fillRect(button, engine::Color{0.3f, 0.3f, 0.3f, 0.8f});
    overlay.drawLabel(button, "Remove", kTextSize);
    if (clickAt && button.contains(*clickAt)) removed.push_back(measured);
  }
  for (const std::string& gone : removed) profiles().erase(gone);
}

}  // namespace lib
