/*
 * Looks up the stored team once, at start, so a later change of the preference does not reach the
 * image.
 */
#include "football/menus/ShowMyTeam.h"

#include "engine/core/GameObject.h"
#include "football/menus/ShieldLookup.h"
#include "shell/PreferenceKeys.h"

namespace football {

void ShowMyTeam::onStart() {
  if (engine::Image* image = getComponent<engine::Image>())
    ShieldLookup::showStored(*image, shell::PreferenceKeys::Local, shields);
}

}  // namespace football
