#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/input/InputEventSink.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace engine {

class SdlInput;

// The desktop platform of a rendered run: the window with its GL context, the SDL input backend and
// the event pump between them, and the screen requests the game makes.
class SdlPlatform {
 public:
  // What the event pump saw that the frame loop must act on.
  struct Events {
    // The user closed the window (or the system asked the program to end).
    bool quit = false;
    // The window was minimised (true) or came back (false): the application pauses or resumes.
    std::optional<bool> paused;
  };

  // Opens the window and input; null (logged) when no GL context can be had. `allowFullScreen` is
  // false unless the run was started with --fullscreen: the game's own resolution requests then size
  // the window but never take the whole display. `sizeChosenByRun` is true when the run named the
  // window's size (--window or --fullscreen): the game's requests then leave the size alone.
  // `whileContextIsMade` runs on a thread of its own from when Screen has the window's size while the
  // GL context is made, and has finished when this returns: for work that needs the one and not the
  // other. It must not throw.
  static std::unique_ptr<SdlPlatform> open(const SdlWindow::Config& config, bool allowFullScreen,
                                           InputEventSink& input, bool sizeChosenByRun = false,
                                           const std::function<void()>& whileContextIsMade = {});
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  SdlWindow& window() { return *window_; }
  // Hands every pending SDL event to the input backend, keeps Screen's size up to date, and reports
  // what the loop must do.
  Events pumpEvents(InputEventSink& input);
  // Applies the resolution and keep-awake requests the game made since the last call. A requested size
  // is only the game's wish for the window: it gives way to the size the run or the user chose and is
  // kept within the display.
  void applyScreenRequests();

 private:
  SdlPlatform() = default;
  // Tells Screen the size and display of `window`.
  static void showSizeOf(const SdlWindow& window);
  void updateScreenSize();

  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlInput> input_;
  bool allowFullScreen_ = false;
  // The window's size is the run's or the user's: the game's resolution requests no longer change it.
  bool sizeChosen_ = false;
  bool minimised_ = false;
  bool keptAwake_ = false;
};

}  // namespace engine
