/*
 * Keeps one program-wide list of debug lines: drawLine() stamps and appends them, visible() drops
 * the expired ones and returns a copy of the rest.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/World.h"

namespace engine {

namespace {

// Runs without a renderer never ask for the lines, so adding prunes once the list grows this long.
constexpr std::size_t kPruneAt = 4096;

std::vector<DebugLines::Line>& lines() {
  static std::vector<DebugLines::Line> all;
  return all;
}

// Both limits must have passed. A line without duration has `until` at -1, so only its frame keeps
// it; one drawn at time 10 for 2 seconds stays through time 12.
bool expired(const DebugLines::Line& line, double time, long long frame) {
  return line.frame < frame && line.until < time;
}

}  // namespace

void DebugLines::drawLine(Vector3 from, Vector3 to, Color color, float duration, bool depthTest) {
  // The stamps come from the world's clock, so without a world the line is dropped.
  if (!World::exists()) return;
  const Time& time = World::current().time();
  if (lines().size() >= kPruneAt) {
    std::erase_if(lines(), [&](const Line& l) { return expired(l, time.time(), time.frameCount()); });
  }
  lines().push_back(
      {from, to, color, duration > 0.0f ? time.time() + duration : -1.0, time.frameCount(), depthTest});
}

void DebugLines::drawRay(Vector3 origin, Vector3 direction, Color color, float duration, bool depthTest) {
  drawLine(origin, origin + direction, color, duration, depthTest);
}

std::vector<DebugLines::Line> DebugLines::visible(double time, long long frame) {
  std::erase_if(lines(), [&](const Line& l) { return expired(l, time, frame); });
  return lines();
}

void DebugLines::clear() {
  lines().clear();
}

}  // namespace engine
