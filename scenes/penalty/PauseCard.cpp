/*
 * Compares the card's visibility with the game's own pause every frame and switches the card only
 * when the two differ.
 */
#include "scenes/penalty/PauseCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace scenes::shootout {

void PauseCard::onFrame() {
  engine::GameObject* shown = card.get();
  if (!shown) return;
  const bool paused = gameObject().world().time().isPaused(engine::PauseHolder::Game);
  if (shown->activeSelf() != paused) shown->setActive(paused);
}

}  // namespace scenes::shootout
