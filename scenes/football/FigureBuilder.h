#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace scenes::match {

// The materials one figure is dressed in. Team materials are shared by a side, so the colours can be
// set once the team files are read; the shirt is the figure's own (it carries the figure's skin at the
// neck), and so are the skin and the hair.
struct FigureLook {
  std::shared_ptr<engine::Material> shirt;    // "Kit" shader over the kit mask
  std::shared_ptr<engine::Material> sleeves;  // the arms of the shirt
  std::shared_ptr<engine::Material> shorts;
  std::shared_ptr<engine::Material> socks;
  std::shared_ptr<engine::Material> boots;
  std::shared_ptr<engine::Material> skin;
  std::shared_ptr<engine::Material> hair;
  std::shared_ptr<engine::Material> hands;  // skin, or a keeper's gloves
  bool longSleeves = false;                 // keepers' shirts cover the forearms
};

// Gives a figure object the humanoid bones the clips move and a body of capsules, spheres and boxes
// hung on those bones, so every clip shows; a soft shadow lies on the grass under it.
void buildFigureBody(engine::GameObject& figure, const FigureLook& look,
                     const std::shared_ptr<engine::Sprite>& shadow);

// A soft round shadow sprite for the grass.
std::shared_ptr<engine::Sprite> shadowSprite();

}  // namespace scenes::match
