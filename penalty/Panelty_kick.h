#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace penalty {

// On each kicker figure ("3D_shot" for the player, "AI_shot" for the computer): the signals in the kick
// clips where the foot meets the ball, and the computer kicker's run-up when it comes on.
class Panelty_kick final : public engine::Behaviour {
 public:
  static constexpr const char* kPlayerKicker = "3D_shot";
  static constexpr const char* kComputerKicker = "AI_shot";
  static constexpr const char* kRestClip = "stadium rest";
  static constexpr const char* kComputerKickClip = "Aikick";

  static void reflect(engine::TypeBuilder<Panelty_kick>& t);

  Panelty_kick() = default;
  Panelty_kick(const Panelty_kick&) = default;

  engine::Ref<engine::GameObject> Trail;
  engine::Ref<engine::GameObject> line;
  engine::Ref<engine::GameObject> intersection;
  engine::Ref<engine::GameObject> goalKeeper;
  engine::Ref<engine::GameObject> pause;

  void Mykick();
  void Aikick();

  void onStart() override;
  void onEnable() override;
  void onFrame() override;

 private:
  engine::Routine runUp();
  // After the foot meets the ball, a slowed game comes back to normal speed.
  void speedUpAfterKick();
  void aimKeeperFigure();
};

}  // namespace penalty
