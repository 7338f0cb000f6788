#pragma once

#include <functional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Overlay.h"

namespace testing_support {

// Runs a test's immediate-mode drawing in its overlay pass each frame.
class GuiProbe : public engine::Behaviour {
 public:
  std::function<void(engine::ImmediateGui&)> draw;

  void onOverlay(engine::Overlay& overlay) override {
    engine::ImmediateGui gui(overlay);
    if (draw) draw(gui);
  }
};

}  // namespace testing_support
