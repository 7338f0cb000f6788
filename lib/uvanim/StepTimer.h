#pragma once

namespace lib {

// How far a texture animation moves this frame: with steps, one whole step each time the timer runs
// out (the timer then waits one step longer); without, the frame time.
inline float stepsThisFrame(float& timer, float timePerFrame, float frameTime) {
  if (timePerFrame == 0.0f) return frameTime;
  timer -= frameTime;
  if (timer >= 0.0f) return 0.0f;
  timer += timePerFrame;
  return 1.0f;
}

}  // namespace lib
