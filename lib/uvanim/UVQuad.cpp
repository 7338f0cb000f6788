/*
 * Builds a quad mesh when first needed and hands it to the object's mesh filter with the current
 * texture coordinates. Waking and SetUVS both go through apply, so either may come first.
 */
#include "lib/uvanim/UVQuad.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace lib {

namespace {

std::shared_ptr<engine::Mesh> baseQuad() {
  auto quad = engine::Mesh::create();
  quad->setName("UVQuad");
  // The corners stand in the order of uvs, since coordinates pair with vertices by index.
  quad->setVertices({{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}});
  quad->setTriangles({0, 2, 1, 0, 3, 2});
  quad->setNormals(std::vector<engine::Vector3>(4, {0.0f, 0.0f, -1.0f}));
  return quad;
}

}  // namespace

void UVQuad::onCreate() {
  apply();
}

void UVQuad::SetUVS(const std::array<engine::Vector2, 4>& newUV) {
  uvs = newUV;
  apply();
}

void UVQuad::apply() {
  if (!mesh) mesh = baseQuad();
  mesh->setUv({uvs.begin(), uvs.end()});
  if (auto* filter = getComponent<engine::MeshFilter>()) filter->setSharedMesh(mesh);
}

}  // namespace lib
