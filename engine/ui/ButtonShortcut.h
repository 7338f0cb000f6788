#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"

namespace engine {

// Presses a button from the keyboard: any of its keys clicks the button while a pointer could reach it.
class ButtonShortcut final : public Behaviour {
 public:
  Ref<Button> button;
  std::vector<KeyCode> keys;

  void onFrame() override;
};

}  // namespace engine
