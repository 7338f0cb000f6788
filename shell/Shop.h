#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"

namespace shell {

// One ball offered in the shop panel. Its object's name is the ball's ownership key; coins come from
// "TotalCOins". Buying needs the price; using a ball puts its texture on the shared match-ball material.
class Shop final : public engine::Behaviour {
 public:
  static constexpr bool kCloneable = false;

  // Coins needed to buy this ball.
  int Price = 0;
  // The Buy button object of this item.
  engine::Ref<engine::GameObject> MyBuyBtn;
  // The object carrying this item's Ball_selection.
  engine::Ref<engine::GameObject> MySelectBtn;
  // The Use button object; it carries an image.
  engine::Ref<engine::GameObject> MyUSeButton;
  // The item's own material, which carries this ball's texture.
  std::shared_ptr<engine::Material> itemMaterial;
  // This ball's texture, taken from the item's own material when the item starts.
  std::shared_ptr<engine::Texture> NewTexture;
  // The shared material of the match ball: its main texture is the ball the matches use.
  std::shared_ptr<engine::Material> ActualMaterial;
  // The picture the Use button shows when this ball is the one in use.
  std::shared_ptr<engine::Sprite> UsingSprite;
  // The text that shows the coin balance.
  engine::Ref<engine::Text> TotalPrice;
  // Raised by a Buy the balance cannot pay, with the coins still missing, so the shop can say so.
  engine::Event<int> onTooFewCoins;

  void onStart() override;
  void onEnable() override;

  // Hides the Buy button once the ball is owned.
  void CheckMYstatus();
  // Makes this ball the one the matches use.
  void UseBall();
  // Spends the price and records the ball as owned; too few coins change nothing but raise onTooFewCoins.
  void Buy();

  // True when the match ball wears this item's texture.
  bool inUse() const;
};

}  // namespace shell
