#pragma once

namespace engine {

// Who holds game time stopped. Each holds and lets go on its own: restoring a minimised window must not
// lift the pause the player chose, and closing the pause screen must not run a minimised game.
enum class PauseHolder {
  // The game's own pause, for example a pause screen. A scene load lets go of it.
  Game,
  // The application is minimised or in the background. It lasts across scene loads.
  Application,
};

}  // namespace engine
