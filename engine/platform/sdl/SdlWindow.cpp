/*
 * Opens an SDL window with an OpenGL context, real or on SDL's offscreen driver, and wraps the SDL
 * calls that query, resize and present it. `open` does the work that can fail: it starts the video
 * subsystem, tries a multisampled surface and then a plain one, and returns an object only once
 * its context is current. The size, DPI and full-screen queries ask SDL afresh instead of keeping
 * copies, so they follow later changes. The destructor also cleans up after a failed opening, when
 * the window and context are null.
 */
#include "engine/platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// SDL reads these attributes while it creates the window and context, so they must be set before
// each attempt.
void setContextAttributes(int multisamples, bool gles) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  // Both values are written even for 0, which clears what a failed multisampled attempt left
  // behind.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisamples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisamples > 0 ? multisamples : 0);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const Config& config,
                                           const std::function<void(const SdlWindow&)>& opened) {
  if (config.offscreen) {
    // Overrides SDL_VIDEODRIVER from the environment: an offscreen run must never reach a display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  // The driver hint has to be set before this call, which picks the driver. A failure returns
  // before any object exists, so the destructor's matching quit does not run.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::error(std::string("window: cannot start SDL video: ") + SDL_GetError());
    return nullptr;
  }
  // From here on a plain `return nullptr` is enough to clean up, because the destructor stops SDL
  // video.
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  window->offscreen_ = config.offscreen;

  // With high DPI allowed, the drawing surface can have more pixels than the window's nominal
  // size; drawableWidth() and drawableHeight() give the real count.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.offscreen) {
    flags |= SDL_WINDOW_HIDDEN;
  } else {
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  // Full screen is opened at the desktop's resolution from the start: a window opened smaller and then
  // stretched over the display can keep a drawing surface of its first size on some X servers.
  int width = config.width;
  int height = config.height;
  SDL_DisplayMode desktop{};
  if (config.fullScreen && !config.offscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0 &&
      desktop.w > 0) {
    width = desktop.w;
    height = desktop.h;
  }
  // Smoothed edges are asked for first; a display without multisampled surfaces still gets a window.
  bool told = false;
  for (int samples : {config.multisamples, 0}) {
    setContextAttributes(samples, config.gles);
    window->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       width, height, flags);
    // `told` holds the callback to one call when a second window is made. context_ is still null
    // here, so the callback can ask for sizes but cannot draw.
    if (window->window_ && !told && opened) {
      told = true;
      opened(*window);
    }
    if (window->window_) window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_) break;
    // The surface format belongs to the window, so a retry needs a new one.
    if (window->window_) SDL_DestroyWindow(window->window_);
    window->window_ = nullptr;
    // When 0 samples were asked for, the list is {0, 0}; stopping here avoids repeating the same
    // attempt.
    if (samples == 0) break;
  }
  if (!window->context_) {
    log::error(std::string("window: cannot open an ") + (config.gles ? "OpenGL ES 3.0" : "OpenGL 3.3") +
               " context: " + SDL_GetError());
    return nullptr;
  }
  // The swap interval set below applies to the current context.
  SDL_GL_MakeCurrent(window->window_, window->context_);
  // Adaptive sync first (tears rather than stutters when a frame is late), then plain vsync.
  if (config.vsync && !config.offscreen) {
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  } else {
    SDL_GL_SetSwapInterval(0);
  }
  return window;
}

SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::drawableWidth() const {
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int SdlWindow::drawableHeight() const {
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

// Uses the diagonal figure.
float SdlWindow::dpi() const {
  float diagonal = 0.0f;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 || diagonal <= 0.0f) {
    return 96.0f;
  }
  return diagonal;
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test covers the mode that
// setFullScreen() uses.
bool SdlWindow::fullScreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Asks the current context, so the answer is what the surface got, not what Config requested.
int SdlWindow::multisamples() const {
  int samples = 0;
  if (SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples) != 0) return 0;
  return samples;
}

// Each side is limited by itself, so the proportions can change: 1600x900 on a usable area of
// 1440x1000 gives 1440x900.
SdlWindow::Size SdlWindow::fitOnDisplay(int width, int height) const {
  if (offscreen_) return {width, height};
  SDL_Rect usable{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    return {width, height};
  }
  return {std::min(width, usable.w), std::min(height, usable.h)};
}

void SdlWindow::setSize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
}

void SdlWindow::setFullScreen(bool fullScreen) {
  SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::keepAwake(bool awake) {
  if (awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void SdlWindow::swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace engine
