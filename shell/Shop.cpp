/*
 * Offers one ball: buying takes the price from the stored coin balance and sets an ownership value
 * under the object's own name, and using the ball puts its texture on the shared material. Each
 * item judges whether it is in use from that shared material, so choosing one ball changes the
 * answer for the others. The start has to fill NewTexture before UseBall can apply it.
 */
#include "shell/Shop.h"

#include <string>

#include "engine/core/Trace.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "shell/Ball_selection.h"
#include "shell/PreferenceKeys.h"

namespace shell {

namespace {

void selectIn(const engine::Ref<engine::GameObject>& holder) {
  if (!holder) return;
  if (auto* selection = holder->getComponent<Ball_selection>()) selection->Selected();
}

}  // namespace

void Shop::onStart() {
  CheckMYstatus();
  if (itemMaterial) NewTexture = itemMaterial->mainTexture();
}

void Shop::onEnable() {
  if (inUse()) {
    if (MyUSeButton) {
      if (auto* image = MyUSeButton->getComponent<engine::Image>()) image->setSprite(UsingSprite);
    }
    selectIn(MySelectBtn);
  }
  if (TotalPrice)
    TotalPrice->setText(std::to_string(engine::PreferenceStore::global().getInt(PreferenceKeys::TotalCOins)));
}

bool Shop::inUse() const {
  // Compares which texture object the two materials hold, not what it looks like. The middle test
  // keeps two materials without a texture from counting as a match.
  return ActualMaterial && itemMaterial && ActualMaterial->mainTexture() &&
         ActualMaterial->mainTexture() == itemMaterial->mainTexture();
}

void Shop::CheckMYstatus() {
  if (engine::PreferenceStore::global().getInt(gameObject().name()) == 1 && MyBuyBtn)
    MyBuyBtn->setActive(false);
}

void Shop::UseBall() {
  if (ActualMaterial) ActualMaterial->setTexture("_MainTex", NewTexture);
  // Remembered, so that the next run starts with the ball the player chose.
  engine::PreferenceStore::global().setString(PreferenceKeys::BallInUse, gameObject().name());
  selectIn(MySelectBtn);
}

void Shop::Buy() {
  engine::PreferenceStore& prefs = engine::PreferenceStore::global();
  const int coins = prefs.getInt(PreferenceKeys::TotalCOins);
  // With 120 coins and a Price of 100, 20 is stored and the ball becomes owned; with 70 coins
  // nothing is stored and the event below carries 30.
  if (coins >= Price) {
    const int balance = prefs.getInt(PreferenceKeys::TotalCOins) - Price;
    prefs.setInt(PreferenceKeys::TotalCOins, balance);
    prefs.setInt(gameObject().name(), 1);
    engine::trace::event("purchase", {{"item", gameObject().name()}, {"price", Price}, {"balance", balance}});
  }
  CheckMYstatus();
  // Tests the balance read before the purchase, so a successful buy that leaves fewer coins than
  // Price does not raise the event.
  if (coins < Price) onTooFewCoins.raise(Price - coins);
}

}  // namespace shell
