/*
 * Goes through the culling and submission of a frame for each camera without drawing anything,
 * then paints the textures the queued items refer to.
 */
#include "engine/render/VisibleTextures.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/CameraCulling.h"
#include "engine/render/internal/RenderQueue.h"
#include "engine/render/internal/RenderRegistry.h"

namespace engine {

void paintVisibleTextures() {
  RenderRegistry& registry = RenderRegistry::global();
  const std::vector<RenderComponent*> renderers = registry.resolve<RenderComponent>(registry.renderers);
  RenderQueue queue;
  for (Camera* camera : Camera::allCameras()) {
    const CameraCulling culling(*camera);
    for (RenderComponent* component : renderers) {
      if (culling.sees(*component)) component->submit(queue, culling.view());
    }
  }
  for (const DrawItem& item : queue.items()) {
    // An item's own texture takes precedence over its material's. Painting does nothing for a
    // texture already painted, so one shared by several items or seen by several cameras is
    // painted once.
    const Texture* main = item.mainTexture ? item.mainTexture : item.material->mainTexture().get();
    if (main) main->paint();
    if (const std::shared_ptr<Texture> mask = item.material->texture(Material::kMaskTexture)) mask->paint();
  }
}

}  // namespace engine
