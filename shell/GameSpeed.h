#pragma once

namespace engine {
class World;
}  // namespace engine

namespace shell {

// How the shell's pause and fast-forward reach the game's clock, in one place. A freeze is the runtime's
// pause: it keeps the speed the game ran at (a kick-off held still, a fast-forward) and the thaw gives
// it back.
class GameSpeed {
 public:
  // The fastest fast-forward: two presses of ×5, which the runtime's capped fixed steps keep up with.
  static constexpr float kFastest = 25.0f;

  static void freeze(engine::World& world);
  // Lifts a freeze, back to the speed the game set; nothing when the game is not frozen.
  static void thaw(engine::World& world);
  static bool frozen(const engine::World& world);
  // Normal speed, ending a fast-forward.
  static void normal(engine::World& world);
  // Multiplies the speed, up to kFastest.
  static void speedUp(engine::World& world, float factor);
  // The listener's volume: silent under the pause overlay, full otherwise.
  static void setVolume(float volume);
};

}  // namespace shell
