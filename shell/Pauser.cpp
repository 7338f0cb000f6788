/*
 * Ties the freeze of the world to this behaviour's enabled state: enabling freezes, disabling
 * thaws.
 */
#include "shell/Pauser.h"

#include "engine/core/GameObject.h"
#include "shell/GameSpeed.h"

namespace shell {

void Pauser::onEnable() {
  GameSpeed::freeze(gameObject().world());
}

void Pauser::onDisable() {
  GameSpeed::thaw(gameObject().world());
}

}  // namespace shell
