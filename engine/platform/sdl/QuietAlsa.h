#pragma once

namespace engine {

// While it lives, ALSA's own error lines are dropped: SDL's ALSA driver searches the machine's sound
// cards through ALSA, which prints every failed step of that search straight to standard error. The
// caller reports the outcome once, in the log. On leaving, ALSA prints its errors again, so trouble
// with a card that did open still shows. Without ALSA in the build there is nothing to quiet.
class QuietAlsa {
 public:
  QuietAlsa();
  ~QuietAlsa();
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;
};

}  // namespace engine
