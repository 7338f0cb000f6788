/*
 * On start, swaps the age question for the loading object when an answer is already stored;
 * otherwise leaves both as they are.
 */
#include "shell/Tournament_Manager.h"

#include "engine/platform/PreferenceStore.h"
#include "shell/PreferenceKeys.h"

namespace shell {

void Tournament_Manager::onStart() {
  // The presence of the key decides, not its value.
  if (!engine::PreferenceStore::global().hasKey(PreferenceKeys::AgeConfirm)) return;
  if (Confirmation_Panel) Confirmation_Panel->setActive(false);
  if (loading) loading->setActive(true);
}

void Tournament_Manager::COnnfirm_Age() {
  engine::PreferenceStore::global().setFloat(PreferenceKeys::AgeConfirm, 1.0f);
}

}  // namespace shell
