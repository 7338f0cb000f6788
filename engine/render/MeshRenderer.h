#pragma once

#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderComponent.h"

namespace engine {

// Draws the mesh of the MeshFilter on the same object: submesh i with material i (the last material
// again for submeshes beyond the materials).
class MeshRenderer : public RenderComponent {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Material> material) { setSharedMaterial(std::move(material)); }
  MeshRenderer(const MeshRenderer& other) : RenderComponent(other) {}

  Bounds bounds() const override;
  void submit(RenderQueue& queue, const CameraView& view) override;

 private:
  const Mesh* mesh() const;
};

}  // namespace engine
