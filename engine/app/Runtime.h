#pragma once

#include <memory>

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// The world and every subsystem, stepped frame by frame in the one frame order of the runtime.
class Runtime {
 public:
  Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  World& world() { return world_; }
  // The input the frame loop polls at its first stage.
  Input& input() { return input_; }
  // The screen interface: pointer routing at stage 1, layout and the screen draw list at stage 9.
  UiSystem& ui() { return ui_; }
  // The tweens of stage 6, the animation of stage 7 and the audio mixed at stage 9b.
  TweenSystem& tweens() { return tweens_; }
  AnimationSystem& animation() { return animation_; }
  AudioSystem& audio() { return audio_; }
  // The physics stepped in every fixed step of stage 3.
  PhysicsWorld& physics() { return physics_; }

  // The frame's drawing in screen pixels: the screen interface and onOverlay fill it at stage 9, the
  // renderer draws it over every camera; a run without a renderer drops it.
  ScreenDrawList& screenDrawList() { return screenDrawList_; }
  // The renderer of stage 9; null in headless runs.
  Renderer* renderer() { return renderer_.get(); }
  // Gives the runtime its renderer (windowed and offscreen runs); null takes it away, which the driver
  // does before the GL context closes.
  void setRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }

  // Whether frames without a renderer still fill the screen draw list. Tests read the list so; a
  // headless game run has nothing to show it on and spares itself the layout and the text drawing.
  void setFillsDrawListHeadless(bool fills) { fillsDrawListHeadless_ = fills; }

  // Runs one frame that took `realSeconds` of real time.
  void runFrame(double realSeconds);

 private:
  // Before the world: components may still read the input while the world destroys them.
  Input input_;
  UiSystem ui_;
  // Also before the world, for the same reason: sources, players and tween handles may reach them.
  AudioSystem audio_;
  AnimationSystem animation_;
  TweenSystem tweens_;
  // Before the world too: colliders and bodies leave the simulation while the world destroys them.
  PhysicsWorld physics_;
  World world_;
  ScreenDrawList screenDrawList_;
  std::unique_ptr<Renderer> renderer_;
  bool fillsDrawListHeadless_ = true;
};

}  // namespace engine
