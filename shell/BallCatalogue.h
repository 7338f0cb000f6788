#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "art/balls/BallTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace shell {

// The balls the shop offers, in shop order. Each ball's name is its shop item's name and so its
// ownership key; its texture and picture are made once per run, so every material that shows a ball
// shares the one texture and the shop can tell which ball is in use by comparing textures.
class BallCatalogue {
 public:
  struct Ball {
    std::string_view name;
    std::string_view title;
    int price;
    art::BallLook look;
  };

  static std::span<const Ball> balls();
  // The texture of the ball at this shop position.
  static const std::shared_ptr<engine::Texture>& texture(std::size_t index);
  // Its picture for the shop's screens.
  static const std::shared_ptr<engine::Sprite>& picture(std::size_t index);
};

}  // namespace shell
