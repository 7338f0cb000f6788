/*
 * Adds Reward to the stored coin balance on enabling, then traces both figures: 100 stored and a
 * Reward of 50 give 150.
 */
#include "shell/GiveReward.h"

#include "engine/core/Trace.h"
#include "engine/platform/PreferenceStore.h"
#include "shell/PreferenceKeys.h"

namespace shell {

void GiveReward::onEnable() {
  engine::PreferenceStore& prefs = engine::PreferenceStore::global();
  const int balance = prefs.getInt(PreferenceKeys::TotalCOins) + Reward;
  prefs.setInt(PreferenceKeys::TotalCOins, balance);
  engine::trace::event("reward", {{"coins", Reward}, {"balance", balance}});
}

}  // namespace shell
