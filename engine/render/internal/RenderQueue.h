#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Material;
class Mesh;
class Texture;

// What a camera sees from: renderers that face the camera (sprites, particles, trails, text) build
// their geometry from it.
struct CameraView {
  Vector3 position;
  Vector3 forward{0, 0, 1};
  Vector3 right{1, 0, 0};
  Vector3 up{0, 1, 0};
  Matrix4 view;
  Matrix4 projection;
  Matrix4 viewProjection;
  bool orthographic = false;
};

// One submesh of one mesh to draw with one material.
struct DrawItem {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  // Drawn instead of the material's "_MainTex" when set (a sprite's texture, a text's glyphs).
  const Texture* mainTexture = nullptr;
  Matrix4 model;
  // Multiplies the material's colour (a sprite renderer's colour).
  Color tint = Color::white();
  // Applied to the mesh's texture coordinates before the material's own offset and scale.
  Vector2 uvScale{1, 1};
  Vector2 uvOffset{0, 0};
  int sortingOrder = 0;
  // Sorted back to front by this when blended: the distance along the camera's view.
  float depth = 0.0f;
  // Drawn with both faces (sprites and text, which may be mirrored).
  bool twoSided = false;
};

// The items one camera draws this frame.
class RenderQueue {
 public:
  void clear() { items_.clear(); }
  void add(const DrawItem& item) { items_.push_back(item); }
  std::vector<DrawItem>& items() { return items_; }

 private:
  std::vector<DrawItem> items_;
};

}  // namespace engine
