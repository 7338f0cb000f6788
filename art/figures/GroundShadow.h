#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace art {

// A soft round shadow sprite for the grass, made once.
std::shared_ptr<engine::Sprite> shadowSprite();

// Lays a soft shadow `size` units across on the grass under a figure, as a child that turns with it.
void addGroundShadow(engine::GameObject& figure, float size);

}  // namespace art
