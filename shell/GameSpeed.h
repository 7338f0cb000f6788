#pragma once

namespace engine {
class World;
}  // namespace engine

namespace shell {

// How the shell's pause and fast-forward reach the game's clock, in one place.
class GameSpeed {
 public:
  // The fastest fast-forward: two presses of ×5, which the runtime's capped fixed steps keep up with.
  static constexpr float kFastest = 25.0f;

  static void freeze(engine::World& world);
  // Back to normal speed.
  static void resume(engine::World& world);
  // Multiplies the speed, up to kFastest.
  static void speedUp(engine::World& world, float factor);
  // Whether the game is frozen.
  static bool frozen(const engine::World& world);
  // The listener's volume: silent under the pause overlay, full otherwise.
  static void setVolume(float volume);
};

}  // namespace shell
