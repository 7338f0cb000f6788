#pragma once

namespace engine {

// Where a touch is in its life during one frame. Began, Ended and Canceled last exactly one frame.
enum class TouchPhase {
  Began,       // the finger touched the screen this frame
  Moved,       // the finger moved since the last frame
  Stationary,  // the finger is down and did not move since the last frame
  Ended,       // the finger left the screen this frame
  Canceled     // the system took the finger away this frame; treat it as gone, not as a release
};

}  // namespace engine
