#pragma once

#include "engine/render/internal/Gl.h"

namespace engine {

// Keeps at most one frame in flight: a fence set at the end of each frame is waited on before the next
// one is drawn. Without a display to pace it (an offscreen context), a software driver queues frame after
// frame and its memory grows without bound; with one, the swap has waited already and this costs nothing.
class FrameFence {
 public:
  FrameFence() = default;
  ~FrameFence();
  FrameFence(const FrameFence&) = delete;
  FrameFence& operator=(const FrameFence&) = delete;

  // Waits until the GPU has finished the frame before this one.
  void waitForLastFrame();
  // Marks the end of the frame just issued.
  void endFrame();

 private:
  GLsync last_ = nullptr;
};

}  // namespace engine
