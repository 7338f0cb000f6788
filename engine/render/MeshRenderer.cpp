/*
 * Turns the mesh of the neighbouring MeshFilter into draw items, one per pairing of submesh and
 * material. The filter is looked up on each call, so a swapped mesh shows up without any notice to
 * the renderer.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/internal/RenderQueue.h"

namespace engine {

const Mesh* MeshRenderer::mesh() const {
  const MeshFilter* filter = getComponent<MeshFilter>();
  return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const Mesh* drawn = mesh();
  // Without a mesh the box is a point at the object's position.
  if (!drawn) return Bounds::fromCenterSize(transform().position(), Vector3::zero());
  return drawn->bounds().transformed(transform().localToWorldMatrix());
}

void MeshRenderer::submit(RenderQueue& queue, const CameraView& view) {
  const Mesh* drawn = mesh();
  if (!drawn || drawn->vertices().empty()) return;
  const auto& materials = sharedMaterials();
  const std::shared_ptr<Material> fallback = materials.empty() ? defaultMaterial() : nullptr;
  DrawItem item;
  item.mesh = drawn;
  item.model = transform().localToWorldMatrix();
  item.sortingOrder = sortingOrder();
  item.depth =
      Vector3::dot(item.model.multiplyPoint3x4(drawn->bounds().center) - view.position, view.forward);
  // The longer list decides. With 2 submeshes and 3 materials, the third item draws submesh 1
  // again with material 2; with 3 submeshes and 1 material, all three use material 0.
  const int parts = std::max(drawn->subMeshCount(), static_cast<int>(materials.size()));
  for (int i = 0; i < parts; ++i) {
    const Material* material =
        materials.empty()
            ? fallback.get()
            : materials[static_cast<std::size_t>(std::min<int>(i, int(materials.size()) - 1))].get();
    item.subMesh = std::min(i, drawn->subMeshCount() - 1);
    // Covers an empty slot within a non-empty material list.
    item.material = material ? material : defaultMaterial().get();
    queue.add(item);
  }
}

}  // namespace engine
