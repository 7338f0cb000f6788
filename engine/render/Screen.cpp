/*
 * Keeps the screen's state in one process-wide State object, shared by the game and the window
 * driver. A size change takes several steps: setResolution() only records a request, the driver
 * collects it with takeResolutionRequest(), and width() and height() change when setSize() is
 * called.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {

struct State {
  int width = 1280;
  int height = 720;
  float dpi = 96.0f;
  bool fullScreen = false;
  bool neverSleep = false;
  std::optional<Screen::Resolution> request;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

int Screen::width() {
  return state().width;
}
int Screen::height() {
  return state().height;
}
float Screen::dpi() {
  return state().dpi;
}
bool Screen::fullScreen() {
  return state().fullScreen;
}
bool Screen::neverSleep() {
  return state().neverSleep;
}
void Screen::setNeverSleep(bool neverSleep) {
  state().neverSleep = neverSleep;
}

void Screen::setResolution(int width, int height, bool fullScreen) {
  // Each side is raised to at least 1 pixel, so 0 x -5 is stored as 1 x 1. A second call before
  // the driver takes the first request replaces it.
  state().request = Resolution{std::max(1, width), std::max(1, height), fullScreen};
}

void Screen::setSize(int width, int height) {
  state().width = std::max(1, width);
  state().height = std::max(1, height);
}

void Screen::setDisplay(float dpi, bool fullScreen) {
  state().dpi = dpi > 0.0f ? dpi : 96.0f;
  state().fullScreen = fullScreen;
}

std::optional<Screen::Resolution> Screen::takeResolutionRequest() {
  // Copied before the reset, so a request is handed out once.
  std::optional<Resolution> request = state().request;
  state().request.reset();
  return request;
}

void Screen::reset() {
  state() = State{};
}

}  // namespace engine
