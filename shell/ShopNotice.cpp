/*
 * Turns an item's shortfall event into words on a visible note, then counts real time down and
 * hides it. Another shortfall meanwhile replaces the words and restarts the countdown.
 */
#include "shell/ShopNotice.h"

#include <fmt/format.h>

#include "engine/core/World.h"

namespace shell {

std::string ShopNotice::tooFewCoinsWords(int missing) {
  return fmt::format("Not enough coins: this ball needs {} more.", missing);
}

void ShopNotice::watch(Shop& item) {
  // The handler keeps a Ref and tests it before each call, rather than capturing a bare this.
  const engine::Ref<ShopNotice> self(*this);
  item.onTooFewCoins.subscribe(*this, [self](int missing) {
    if (self) self->tooFewCoins(missing);
  });
}

void ShopNotice::tooFewCoins(int missing) {
  if (engine::Text* text = words.get()) text->setText(tooFewCoinsWords(missing));
  if (note) note->setActive(true);
  shownFor_ = kShownSeconds;
}

void ShopNotice::onFrame() {
  // Zero means no countdown is running, so the note is hidden once when time runs out, not on
  // every later frame.
  if (shownFor_ <= 0.0f) return;
  shownFor_ -= gameObject().world().time().unscaledDeltaTime();
  if (shownFor_ <= 0.0f) hide();
}

// A shop closed and opened again starts without the last visit's words.
void ShopNotice::onDisable() {
  hide();
}

void ShopNotice::hide() {
  shownFor_ = 0.0f;
  if (note) note->setActive(false);
}

}  // namespace shell
