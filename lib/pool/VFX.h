#pragma once

#include "lib/pool/Pooler.h"

namespace lib {

// A visual effect that removes its own object a while after it starts or after its parent goes, through
// the pool so it can be recycled.
class VFX : public Pooler {
 public:
  // Seconds from the start of the countdown to the removal.
  float destroyAfterTime = 1.0f;
  // Start the countdown whenever the effect is enabled.
  bool beginCountdownWhenEnabled = false;

  void onEnable() override;
  // Told by a QuillonBehaviour above it that is being disabled: leaves the parent and removes itself
  // after its delay.
  virtual void ParentSuiciding();
};

}  // namespace lib
