#pragma once

#include "lib/QuillonBehaviour.h"

namespace lib {

// A visual effect that removes its own object a while after it starts or after its parent goes. Until
// the object pool recycles effects, removing one destroys it.
class VFX : public QuillonBehaviour {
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
