#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Overlay;
class PreferenceStore;
}  // namespace engine

namespace shell {

// A strip along the top of the screen while the game's stored values cannot be saved (a data folder
// that cannot be written, a full disk): the player learns that coins and choices will not outlast
// the run, instead of finding them gone next time.
class SaveProblemNotice final : public engine::Behaviour {
 public:
  static constexpr const char* kWords =
      "Your coins and settings cannot be saved: the game's data folder cannot be written.";

  // The store whose saves it watches: the game's own unless set.
  const engine::PreferenceStore* store = nullptr;

  void onOverlay(engine::Overlay& overlay) override;
};

}  // namespace shell
