/*
 * Ties the effect's removal delay to its particle system's start lifetime, and falls back on the
 * plain effect's behaviour when there is no particle system.
 */
#include "lib/pool/ParticleVFX.h"

#include "engine/render/ParticleSystem.h"

namespace lib {

void ParticleVFX::onEnable() {
  if (auto* particles = gameObject().getComponentInChildren<engine::ParticleSystem>(true)) {
    destroyAfterTime = particles->startLifetime();
    particles->setEmissionEnabled(true);
    // A recycled effect starts over from its first particle.
    if (particles->isPlaying()) particles->stop();
    particles->play();
  }
  // Comes last because the base class starts its countdown with the delay set above.
  VFX::onEnable();
}

void ParticleVFX::ParentSuiciding() {
  if (auto* particles = gameObject().getComponentInChildren<engine::ParticleSystem>(true))
    particles->setEmissionEnabled(false);
  VFX::ParentSuiciding();
}

}  // namespace lib
