/*
 * Ties the SDL window, the input backend and the engine's Screen together. open() builds them in
 * order, then the frame loop calls pumpEvents() to pass events on and learn about quitting or
 * pausing, and applyScreenRequests() to carry out what the game asked of Screen. Each path that
 * changes the window's size ends by writing the real size back to Screen.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <thread>

#include "engine/platform/Clipboard.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/render/Screen.h"

namespace engine {

std::unique_ptr<SdlPlatform> SdlPlatform::open(const SdlWindow::Config& config, bool allowFullScreen,
                                               InputEventSink& input, bool sizeChosenByRun,
                                               const std::function<void()>& whileContextIsMade) {
  std::jthread alongside;
  std::unique_ptr<SdlWindow> window = SdlWindow::open(config, [&](const SdlWindow& opened) {
    // Screen gets its size before the thread starts, so the work can read it from its first step.
    showSizeOf(opened);
    if (whileContextIsMade) alongside = std::jthread(whileContextIsMade);
  });
  // Done before anything else here touches Screen or the input the work may read.
  if (alongside.joinable()) alongside.join();
  if (!window) return nullptr;
  std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
  platform->window_ = std::move(window);
  platform->allowFullScreen_ = allowFullScreen;
  platform->sizeChosen_ = sizeChosenByRun;
  platform->input_ = std::make_unique<SdlInput>();
  platform->input_->reportWindowSize(platform->window_->handle(), input);
  Clipboard::setWriter([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
  platform->updateScreenSize();
  platform->applyScreenRequests();
  return platform;
}

SdlPlatform::~SdlPlatform() {
  // Input before the window: the input backend closes its pads while SDL is still up.
  Clipboard::setWriter({});
  input_.reset();
  window_.reset();
}

void SdlPlatform::showSizeOf(const SdlWindow& window) {
  Screen::setSize(window.drawableWidth(), window.drawableHeight());
  Screen::setDisplay(window.dpi(), window.fullScreen());
}

void SdlPlatform::updateScreenSize() {
  showSizeOf(*window_);
}

SdlPlatform::Events SdlPlatform::pumpEvents(InputEventSink& input) {
  Events events;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // The input backend sees every event first, including window events, which the switch below
    // then reads for the platform's own needs.
    input_->handleEvent(event, input);
    switch (event.type) {
      case SDL_QUIT:
        events.quit = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        events.paused = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        events.paused = false;
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            events.paused = true;
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            // Maximising also happens to a window that was never minimised; the flag keeps that
            // from reporting a resume. If a minimise and a restore arrive in one pump, the later
            // one decides paused.
            if (minimised_) {
              minimised_ = false;
              events.paused = false;
            }
            break;
          case SDL_WINDOWEVENT_RESIZED:
            // Only the user or the window manager resizes: from now on the size is theirs.
            sizeChosen_ = true;
            updateScreenSize();
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            updateScreenSize();
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
  return events;
}

void SdlPlatform::applyScreenRequests() {
  // Taking the request and writing the result back belong together: Screen then shows the size the
  // window really got, which may differ from the one requested.
  if (const auto request = Screen::takeResolutionRequest()) {
    const bool fullScreen = request->fullScreen && allowFullScreen_;
    if (window_->fullScreen() != fullScreen) window_->setFullScreen(fullScreen);
    // A size is applied only to a window that is not full screen and whose size neither the run
    // nor the user has chosen.
    if (!fullScreen && !sizeChosen_) {
      const SdlWindow::Size fitting = window_->fitOnDisplay(request->width, request->height);
      window_->setSize(fitting.width, fitting.height);
    }
    updateScreenSize();
  }
  // keptAwake_ remembers what the window was last told, so it is called only when the wish
  // changes.
  if (Screen::neverSleep() != keptAwake_) {
    keptAwake_ = Screen::neverSleep();
    window_->keepAwake(keptAwake_);
  }
}

}  // namespace engine
