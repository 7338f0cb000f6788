#pragma once

#include "engine/core/Behaviour.h"

namespace lib {

// Shows the profiler's table over the screen while it is enabled; a click on a row's "Remove" forgets
// that name.
class ProfilatorTable : public engine::Behaviour {
 public:
  void onOverlay(engine::Overlay& overlay) override;
};

}  // namespace lib
