/*
 * Registers sounds and shirt numbers in the engine's global registry from a static's initialiser,
 * which C++ runs once even under concurrent calls.
 */
#include "art/GeneratedResources.h"

#include "art/penalty/ShirtNumbers.h"
#include "art/sounds/SoundBank.h"
#include "engine/platform/Resources.h"

namespace art {

void registerGeneratedResources() {
  static const bool registered = [] {
    registerSounds(engine::Resources::global().registry());
    ShirtNumbers::registerAll(engine::Resources::global().registry());
    return true;
  }();
  (void)registered;
}

}  // namespace art
