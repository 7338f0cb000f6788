#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"

namespace lib {

// The library's one persistent host, on the runtime's routine host object: runs routines that must
// outlive the component that started them, and reports changes of the screen size. Made on first use
// in the running world and kept across scene loads.
class Quillon final : public engine::Behaviour {
 public:
  static constexpr bool kCloneable = false;

  // The host of the running world.
  static Quillon& instance();
  // Runs a routine on the host, so it goes on when its starter is disabled or destroyed.
  static engine::RoutineId StartFloatingRoutine(engine::Routine routine);
  // Raised once per change of the screen's width or height. Using it makes the host.
  static engine::Event<>& onScreenSizeChanged();
  // Forgets every subscriber of onScreenSizeChanged, for a fresh start between tests.
  static void reset();

  // The screen size seen last, in pixels.
  engine::Vector2 lastScreenSize;

  void onStart() override;
  void onFrame() override;
};

}  // namespace lib
