/*
 * Goes through the world's images and paints the texture of those that are active, shown and under
 * an active root canvas; images without a sprite or texture are passed over.
 */
#include "engine/ui/ShownImages.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

void paintShownImages(World& world) {
  for (Image* image : world.behavioursOfType<Image>()) {
    const Canvas* canvas = Canvas::rootOf(image->gameObject());
    if (!canvas || !canvas->isActiveAndEnabled() || !image->isActiveAndEnabled() || !image->shown()) continue;
    const std::shared_ptr<Sprite>& sprite = image->sprite();
    if (sprite && sprite->texture) sprite->texture->paint();
  }
}

}  // namespace engine
