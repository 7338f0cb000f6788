/*
 * Keeps one component on the routine host object, found or added on request, which compares the
 * screen size each frame and raises a shared event when it differs. The event lives outside the
 * component, so its subscribers are not tied to one instance.
 */
#include "lib/Quillon.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineHost.h"
#include "engine/render/Screen.h"

namespace lib {

namespace {

engine::Event<>& screenSizeChanged() {
  static engine::Event<> event;
  return event;
}

engine::Vector2 screenSize() {
  return {float(engine::Screen::width()), float(engine::Screen::height())};
}

}  // namespace

Quillon& Quillon::instance() {
  engine::GameObject& host = engine::RoutineHost::instance().gameObject();
  if (auto* existing = host.getComponent<Quillon>()) return *existing;
  return host.addComponent<Quillon>();
}

engine::RoutineId Quillon::StartFloatingRoutine(engine::Routine routine) {
  instance();
  return engine::RoutineHost::instance().run(std::move(routine));
}

engine::Event<>& Quillon::onScreenSizeChanged() {
  instance();
  return screenSizeChanged();
}

void Quillon::reset() {
  screenSizeChanged().clear();
}

void Quillon::onStart() {
  // The starting size is the baseline, so it is not itself reported as a change.
  lastScreenSize = screenSize();
}

void Quillon::onFrame() {
  const engine::Vector2 size = screenSize();
  if (size == lastScreenSize) return;
  screenSizeChanged().raise();
  // Stored after the event, so subscribers can still read the old size here.
  lastScreenSize = size;
}

}  // namespace lib
