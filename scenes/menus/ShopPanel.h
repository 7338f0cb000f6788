#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "scenes/menus/MenuScreen.h"

namespace scenes::menus {

// The buttons of one ball in the shop; Buy is null for the free ball.
struct ShopButtons {
  engine::Button* buy = nullptr;
  engine::Button* use = nullptr;
};

// The ball shop on `card`: every ball of the catalogue with its picture, price, Buy and Use buttons over
// the balance. Buy lies over Use, so a ball can be used once it is owned. Returns the buttons in shop
// order.
std::vector<ShopButtons> buildShopPanel(MenuScreen& s, engine::RectTransform& card);

}  // namespace scenes::menus
