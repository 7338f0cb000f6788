#pragma once

#include <SDL.h>

#include <vector>

#include "engine/input/InputEventSink.h"

namespace engine {

// Translates SDL's input events into the engine's input events. The event pump hands it every event:
//
//   SdlInput sdlInput;                                       // after SDL_Init(SDL_INIT_VIDEO)
//   sdlInput.reportWindowSize(window, runtime.input().eventSink());  // once the window exists
//   while (SDL_PollEvent(&event)) sdlInput.handleEvent(event, runtime.input().eventSink());
//
// It flips SDL's top-left y to the engine's bottom-left, turns window points into drawable pixels and
// normalised finger positions into pixels, opens gamepads as they are plugged in, and drops the mouse
// events SDL makes up from touches (the fingers arrive as touches already).
class SdlInput {
 public:
  // Starts SDL's game-controller subsystem and opens the pads already plugged in.
  SdlInput();
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Delivers one SDL event to `sink` in engine terms; events that are not input are ignored.
  void handleEvent(const SDL_Event& event, InputEventSink& sink);
  // Tells `sink` the window's drawable size; SDL reports only later changes as events.
  void reportWindowSize(SDL_Window* window, InputEventSink& sink);

 private:
  // The sizes of a window in points (SDL's event coordinates) and in drawable pixels.
  struct WindowSize {
    int pointsWidth = 0;
    int pointsHeight = 0;
    int pixelsWidth = 0;
    int pixelsHeight = 0;
  };

  WindowSize windowSize(Uint32 windowId);
  Vector2 pointToPixels(Uint32 windowId, float x, float y);
  Vector2 fingerToPixels(Uint32 windowId, float x, float y);
  void openGamepad(int deviceIndex);
  void closeGamepad(SDL_JoystickID instance, InputEventSink& sink);

  bool gamepadSubsystem_ = false;
  std::vector<SDL_GameController*> gamepads_;
  // The last size seen, for events whose window is gone or was never known (synthetic events).
  WindowSize lastWindow_;
};

}  // namespace engine
