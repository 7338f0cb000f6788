#include "engine/app/Runtime.h"

#include "engine/platform/PreferenceStore.h"

namespace engine {

Runtime::Runtime() = default;

// The frame order. Every stage of a frame happens here, in this order, and nowhere else.
void Runtime::runFrame(double realSeconds) {
  world_.beginFrame(realSeconds);

  // 1. Input is polled.

  // 2. onStart for the behaviours that are new since the last frame.
  world_.startNewBehaviours();

  // 3. The fixed steps that are due in game time: onFixedStep for all, then the physics step with its
  //    transform sync and contact and trigger callbacks.
  while (world_.enterNextFixedStep()) {
    world_.runFixedStepHooks();
    world_.leaveFixedStep();
  }

  // 4. onFrame for all.
  world_.runFrameHooks();

  // 5. Routines and scheduled calls that are due (and delayed destructions).
  world_.runRoutinesAndCalls();

  // 6. Tweens.

  // 7. Animation: clip times, clip events, animator, root motion, IK.

  // 8. onLateFrame for all.
  world_.runLateFrameHooks();

  // 9. Rendering, with onOverlay.

  // 10. End-of-frame routines, deferred destruction, a pending scene load; preferences changed over a
  //     second ago are written.
  world_.endFrame();
  PreferenceStore::global().flushIfDue(world_.time().realTimeSinceStartup());
}

}  // namespace engine
