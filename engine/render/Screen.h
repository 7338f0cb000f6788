#pragma once

#include <optional>

namespace engine {

// The screen the game draws on: its size in pixels (origin bottom-left), the resolution the game asks
// for and whether the display may sleep. In headless runs it is a virtual screen of the requested size.
class Screen {
 public:
  // A resolution the game asked for, for the window driver to honour.
  struct Resolution {
    int width = 0;
    int height = 0;
    bool fullScreen = false;
  };

  // The size of the drawing area in pixels.
  static int width();
  static int height();
  // Pixels per inch of the display; 96 when the platform does not say.
  static float dpi();
  // True while the game covers the whole display.
  static bool fullScreen();
  // Asks for a drawing area of this size. The size above changes only once the window (or the headless
  // run) has taken the request, before the next frame: until then the screen still reads the window's
  // own size, so nothing lays out for a size nobody draws at. On desktop full screen is honoured only
  // when the run allows it, and a size the run or the user chose stays.
  static void setResolution(int width, int height, bool fullScreen);
  // True when the display is kept awake while the game runs.
  static bool neverSleep();
  static void setNeverSleep(bool neverSleep);

  // Driver side: the drawing area now has this size.
  static void setSize(int width, int height);
  // Driver side: the display's pixels per inch and whether the game covers it.
  static void setDisplay(float dpi, bool fullScreen);
  // Driver side: the resolution asked for since the last call, if any.
  static std::optional<Resolution> takeResolutionRequest();
  // Puts the screen back to its default: 1280 x 720, no request, may sleep.
  static void reset();
};

}  // namespace engine
