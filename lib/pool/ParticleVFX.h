#pragma once

#include "lib/pool/VFX.h"

namespace lib {

// A visual effect made of a particle system on its object or below: it lasts as long as one particle
// lives, and when its parent goes it stops emitting and lets the particles already out fade before it
// is removed.
class ParticleVFX : public VFX {
 public:
  // Kept for data written with it; the particle system's lifetime decides the removal time.
  float DATdoesNotMatter = 0.0f;

  void onEnable() override;
  void ParentSuiciding() override;
};

}  // namespace lib
