#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace lib {

// A resizable panel drawn as one mesh: its corners keep their size in the world whatever the object's
// scale, while the edges and the middle stretch or repeat in tiles. Rebuilt only when the scale or the
// borders change, or when asked to.
class NinesliceMeshRenderer : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Material> material;
  // The world scale at which the borders show their natural size.
  float scale = 1.0f;
  // The part of the texture the panel uses.
  engine::Rect uvRegion{0.0f, 0.0f, 1.0f, 1.0f};
  // Border sizes in texture fractions: x left, y bottom, width right, height top.
  engine::Rect border;
  // Edges and middle stretch; else they repeat in tiles.
  bool stretch = true;
  // Kept for the panel's data; not read.
  bool stretchCenter = false;
  // With tiles: shrink them so a whole number fills each edge exactly.
  bool stretchPartials = false;
  // Rebuild on the next frame.
  bool refresh = true;
  bool doubleSided = true;
  // Face the other way (wins over doubleSided).
  bool flipDirection = false;

  void onStart() override;
  void onFrame() override;
  void onDisable() override;

  const std::shared_ptr<engine::Mesh>& panelMesh() const { return mesh; }

 private:
  void rebuild();

  engine::Vector3 lastScale;
  engine::Rect lastBorder;
  std::shared_ptr<engine::Material> lastMaterial;
  engine::Vector3 scaleFactor{1.0f, 1.0f, 1.0f};
  engine::Ref<engine::MeshFilter> filter;
  engine::Ref<engine::MeshRenderer> renderer;
  std::shared_ptr<engine::Mesh> mesh;
};

}  // namespace lib
