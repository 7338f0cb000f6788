#include "lib/debug/PersistentDebugLine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/DebugLines.h"
#include "lib/debug/ArrowDrawing.h"

namespace lib {

namespace {

std::vector<PersistentDebugLine::Handle>& list() {
  static std::vector<PersistentDebugLine::Handle> registered;
  return registered;
}

engine::Ref<PersistentDebugLine>& instance() {
  static engine::Ref<PersistentDebugLine> host;
  return host;
}

void ensureHost() {
  if (PersistentDebugLine* host = instance().get(); host && !host->isDestroyed()) return;
  // A new host starts empty now, not when it wakes: inside a scene build it wakes only once the build
  // is done, after the lines the build registers.
  list().clear();
  instance() = engine::World::current().createObject("Line Drawer").addComponent<PersistentDebugLine>();
}

}  // namespace

PersistentDebugLine::Handle PersistentDebugLine::RegisterLine(engine::Vector3 from, engine::Vector3 to,
                                                              engine::Color color) {
  ensureHost();
  list().push_back(std::make_shared<Segment>(Segment{from, to, color}));
  return list().back();
}

std::array<PersistentDebugLine::Handle, 6> PersistentDebugLine::RegisterBounds(const engine::Bounds& bounds,
                                                                               engine::Color color) {
  const engine::Vector3 lo = bounds.min(), hi = bounds.max();
  return {RegisterLine(lo, {hi.x, lo.y, lo.z}, color), RegisterLine(lo, {lo.x, hi.y, lo.z}, color),
          RegisterLine(lo, {lo.x, lo.y, hi.z}, color), RegisterLine(hi, {lo.x, hi.y, hi.z}, color),
          RegisterLine(hi, {hi.x, lo.y, hi.z}, color), RegisterLine(hi, {hi.x, hi.y, lo.z}, color)};
}

void PersistentDebugLine::RegisterArrow(engine::Vector3 from, engine::Vector3 to, engine::Color color) {
  GUIUtils::DrawArrow(
      from, to, [color](engine::Vector3 a, engine::Vector3 b) { RegisterLine(a, b, color); },
      0.2f * (to - from).magnitude(), 15.0f, 12);
}

void PersistentDebugLine::UnregisterLine(std::initializer_list<Handle> lines) {
  for (const Handle& line : lines) std::erase(list(), line);
}

void PersistentDebugLine::Clear() {
  list().clear();
}

const std::vector<PersistentDebugLine::Handle>& PersistentDebugLine::segments() {
  return list();
}

void PersistentDebugLine::onCreate() {
  // The host made on demand emptied the list as it was made; another one (placed in a scene) starts
  // a new list as it wakes.
  if (instance().get() != this) list().clear();
}

void PersistentDebugLine::onFrame() {
  for (const Handle& segment : list())
    engine::DebugLines::drawLine(segment->from, segment->to, segment->color);
}

}  // namespace lib
