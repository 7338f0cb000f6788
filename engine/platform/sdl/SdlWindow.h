#pragma once

#include <functional>
#include <memory>
#include <string>

// SDL's own types, declared here so that code opening a window does not include SDL.
struct SDL_Window;

namespace engine {

// The SDL window with its OpenGL 3.3 core context: a real window on a desktop, or (offscreen) a
// context on SDL's offscreen driver that renders with no display at all.
class SdlWindow {
 public:
  // What to open.
  struct Config {
    std::string title;
    int width = 1280;
    int height = 720;
    // Draw with no window: SDL's offscreen driver, whatever SDL_VIDEODRIVER says.
    bool offscreen = false;
    bool fullScreen = false;
    bool resizable = true;
    // Wait for the display's refresh on every swap.
    bool vsync = true;
    // Samples per pixel for smoothed edges; 0 for none.
    int multisamples = 4;
    // An OpenGL ES 3.0 context instead of desktop GL 3.3 core (what phones have).
    bool gles = false;
  };

  // Opens the window and makes its context current; null (logged) when SDL or GL cannot. `opened` is
  // called once, as soon as the window exists and before its context is made (most of the time
  // spent here on software GL), so the caller can start work of its own that needs the window's size.
  static std::unique_ptr<SdlWindow> open(const Config& config,
                                         const std::function<void(const SdlWindow&)>& opened = {});
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // The size of the drawing area in pixels.
  int drawableWidth() const;
  int drawableHeight() const;
  // The display's pixels per inch; 96 when SDL cannot say.
  float dpi() const;
  bool fullScreen() const;
  // Samples per pixel of the drawing surface the context got (0 or 1: none).
  int multisamples() const;

  // A window size in pixels.
  struct Size {
    int width = 0;
    int height = 0;
  };
  // The largest size up to the one asked for that fits the usable area of the window's display (the
  // size asked for offscreen, or when the display cannot say).
  Size fitOnDisplay(int width, int height) const;
  // Resizes the window (offscreen: the drawing surface).
  void setSize(int width, int height);
  // Covers the display or goes back to a window.
  void setFullScreen(bool fullScreen);
  // Keeps the display awake, or lets it sleep again.
  void keepAwake(bool awake);
  // Shows the frame just drawn.
  void swap();
  // The SDL window, for the input backend.
  SDL_Window* handle() const { return window_; }

 private:
  SdlWindow() = default;

  SDL_Window* window_ = nullptr;
  // An offscreen surface is on no display: nothing bounds its size.
  bool offscreen_ = false;
  // An SDL_GLContext, which SDL declares as a plain pointer.
  void* context_ = nullptr;
};

}  // namespace engine
