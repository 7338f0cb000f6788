/*
 * Shows the stored opponent's shield on the object's image, at start and then on a repeating
 * timer.
 */
#include "football/menus/AskVisitShield.h"

#include "engine/core/GameObject.h"
#include "football/menus/ShieldLookup.h"
#include "shell/PreferenceKeys.h"

namespace football {

void AskVisitShield::onStart() {
  showVisit();
  // The first repeat waits a full interval, hence the direct call before it.
  invokeRepeating([this] { showVisit(); }, kRecheckSeconds, kRecheckSeconds);
}

void AskVisitShield::showVisit() {
  if (engine::Image* image = getComponent<engine::Image>())
    ShieldLookup::showStored(*image, shell::PreferenceKeys::Visit, shields);
}

}  // namespace football
