#include "engine/platform/sdl/QuietAlsa.h"

#if TURFMARK_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

namespace engine {

#if TURFMARK_HAS_ALSA

namespace {

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// SDL and this code share the one ALSA library of the process, so its handler is SDL's too.
QuietAlsa::QuietAlsa() {
  snd_lib_error_set_handler(&dropAlsaError);
}

QuietAlsa::~QuietAlsa() {
  snd_lib_error_set_handler(nullptr);
}

#else

QuietAlsa::QuietAlsa() = default;
QuietAlsa::~QuietAlsa() = default;

#endif

}  // namespace engine
