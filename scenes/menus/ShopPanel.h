#pragma once

#include "engine/core/GameObject.h"
#include "scenes/menus/MenuScreen.h"

namespace scenes::menus {

// The ball shop: every ball of the catalogue with its picture, price, Buy and Use buttons over the
// balance. Buy lies over Use, so a ball can be used once it is owned. Returns the card.
engine::RectTransform& buildShopPanel(MenuScreen& s, engine::RectTransform& card);

}  // namespace scenes::menus
