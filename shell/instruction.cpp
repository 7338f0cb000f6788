/*
 * Hides a panel through a stored flag: INs only writes 1, and the next onStart reads it and
 * switches the object off.
 */
#include "shell/instruction.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "shell/PreferenceKeys.h"

namespace shell {

void instruction::onStart() {
  if (engine::PreferenceStore::global().getInt(PreferenceKeys::instrruction) == 1)
    gameObject().setActive(false);
}

void instruction::INs() {
  engine::PreferenceStore::global().setInt(PreferenceKeys::instrruction, 1);
}

}  // namespace shell
