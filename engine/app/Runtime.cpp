#include "engine/app/Runtime.h"

#include "engine/platform/PreferenceStore.h"
#include "engine/render/RenderSettings.h"

namespace engine {

Runtime::Runtime() {
  // Lighting, sky and fog and the listener's volume belong to the scene that set them; the next scene
  // starts from the defaults.
  world_.beforeSceneLoad.subscribe([this] {
    RenderSettings::reset();
    audio_.setMasterVolume(1.0f);
  });
}

// The frame order. Every stage of a frame happens here, in this order, and nowhere else.
void Runtime::runFrame(double realSeconds) {
  world_.beginFrame(realSeconds);

  // 1. Input is polled; the screen interface routes the pointers to their top-most targets.
  input_.poll(world_.time().unscaledDeltaTime());
  ui_.routePointers(world_, input_);

  // 2. onStart for the behaviours that are new since the last frame.
  world_.startNewBehaviours();

  // 3. The fixed steps that are due in game time: onFixedStep for all, then the physics step with its
  //    transform sync and contact and trigger callbacks.
  while (world_.enterNextFixedStep()) {
    world_.runFixedStepHooks();
    physics_.step(world_.time().fixedDeltaTime());
    world_.leaveFixedStep();
  }

  // 4. onFrame for all.
  world_.runFrameHooks();

  // 5. Routines and scheduled calls that are due (and delayed destructions).
  world_.runRoutinesAndCalls();

  // 6. Tweens, on game time.
  tweens_.update(world_.time().deltaTime());

  // 7. Animation: clip times, clip events, animator, root motion, IK.
  animation_.update(world_);

  // 8. onLateFrame for all.
  world_.runLateFrameHooks();

  // 9. Rendering, with onOverlay: the screen interface fills the screen draw list with the canvases and
  //    the overlays, then the renderer draws the cameras and the list over them, and empties it.
  //    Headless runs fill it too, unless told not to, and keep it until the next frame for tests to read.
  screenDrawList_.clear();
  if (renderer_ || fillsDrawListHeadless_) ui_.buildDrawList(world_, screenDrawList_);
  if (renderer_) renderer_->render(world_, screenDrawList_);

  // 9b. Audio: sources advance and mix over the frame's real time, whatever the time scale.
  audio_.update(world_, world_.time().unscaledDeltaTime());

  // 10. End-of-frame routines, deferred destruction, a pending scene load; preferences changed over a
  //     second ago are written.
  world_.endFrame();
  PreferenceStore::global().flushIfDue(world_.time().realTimeSinceStartup());
}

}  // namespace engine
