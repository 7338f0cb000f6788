#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "art/cricket/FigureClip.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "lib/sprites/SpriteAnimation.h"
#include "lib/sprites/SpriteSheet.h"

namespace art {

// The drawn frames of cricket figures and their animations: a picture texture with its recolour mask
// laid out alike, the sprites cut from the picture and the animations that run through them. Several
// sheets may share one texture (the fielding side's figures do), so one material recolours them all.
struct CricketSheet {
  // Frames of this many pixels, placed by the point between the feet, `kPixelsPerUnit` to a world unit.
  static constexpr int kFrameWidth = 128;
  static constexpr int kFrameHeight = 160;
  static constexpr int kColumns = 8;
  static constexpr float kPixelsPerUnit = 64.0f;

  std::shared_ptr<engine::Texture> picture;
  std::shared_ptr<engine::Texture> mask;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  std::vector<lib::SpriteAnimation> animations;

  // Draws every cast of clips into one texture (and its mask), one sheet per cast. The textures are
  // painted the first time they are drawn or read.
  static std::vector<CricketSheet> draw(std::string_view name,
                                        const std::vector<std::vector<FigureClip>>& casts);

  // Gives a sheet component these sprites and animations.
  void applyTo(lib::SpriteSheet& sheet) const;
  // The animation of this name, or null.
  const lib::SpriteAnimation* animation(std::string_view name) const;
  // Seconds, at speed 1, from the start of the animation to the update that sends the message: the
  // message's frame comes up once the animation has run that many frames less the 0.49 it starts before
  // its first. Negative when the animation or the message is missing.
  float secondsToMessage(std::string_view animationName, std::string_view message) const;
  // A new material of the mask-recolouring sprite shader over this sheet's mask, its three colours
  // white until set.
  std::shared_ptr<engine::Material> material() const;
};

}  // namespace art
