/*
 * Rereads the stored balance each late frame and writes it to the text, if one is set.
 */
#include "shell/CoinBalanceLabel.h"

#include <string>

#include "engine/platform/PreferenceStore.h"
#include "shell/PreferenceKeys.h"

namespace shell {

void CoinBalanceLabel::onLateFrame() {
  if (engine::Text* shown = text.get())
    shown->setText(std::to_string(engine::PreferenceStore::global().getInt(PreferenceKeys::TotalCOins)));
}

}  // namespace shell
