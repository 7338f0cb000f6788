#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace scenes::shootout {

// Shows the paused game's card while the game is paused from the screen (a minimised window pauses it
// too, with nobody there to see a card).
class PauseCard final : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> card;

  void onFrame() override;
};

}  // namespace scenes::shootout
