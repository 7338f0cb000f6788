#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/Shop.h"

namespace shell {

// Keeps a shop item's Use button telling the truth as the ball in use changes: "IN USE" on the
// item's using picture for the ball the matches wear, "USE" on the plain picture for the others.
class ShopItemLook final : public engine::Behaviour {
 public:
  engine::Ref<Shop> item;
  engine::Ref<engine::Image> useButton;
  engine::Ref<engine::Text> useLabel;
  std::shared_ptr<engine::Sprite> plainSprite;

  void onLateFrame() override;
};

}  // namespace shell
