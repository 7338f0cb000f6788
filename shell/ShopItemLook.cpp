/*
 * Asks the item for its state on every late frame, so choosing a ball on another item also updates
 * this button.
 */
#include "shell/ShopItemLook.h"

namespace shell {

void ShopItemLook::onLateFrame() {
  const Shop* shop = item.get();
  if (!shop) return;
  const bool inUse = shop->inUse();
  if (engine::Image* image = useButton.get()) image->setSprite(inUse ? shop->UsingSprite : plainSprite);
  if (engine::Text* label = useLabel.get()) label->setText(inUse ? "IN USE" : "USE");
}

}  // namespace shell
