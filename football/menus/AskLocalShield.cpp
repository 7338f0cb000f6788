/*
 * Shows the stored local team's shield once, at start, on the object's own image if it has one.
 */
#include "football/menus/AskLocalShield.h"

#include "engine/core/GameObject.h"
#include "football/menus/ShieldLookup.h"
#include "shell/PreferenceKeys.h"

namespace football {

void AskLocalShield::onStart() {
  if (engine::Image* image = getComponent<engine::Image>())
    ShieldLookup::showStored(*image, shell::PreferenceKeys::Local, shields);
}

}  // namespace football
