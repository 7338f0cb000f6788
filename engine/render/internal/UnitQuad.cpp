/*
 * Makes one quad mesh on the first call and hands out that same mesh ever after.
 */
#include "engine/render/internal/UnitQuad.h"

namespace engine {

const Mesh& unitQuad() {
  static const std::shared_ptr<Mesh> kQuad = [] {
    auto mesh = Mesh::create();
    mesh->setName("UnitQuad");
    mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh->setNormals({Vector3::back(), Vector3::back(), Vector3::back(), Vector3::back()});
    mesh->setUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // This winding turns both triangles towards -z, matching the normals.
    mesh->setTriangles({0, 3, 2, 0, 2, 1});
    return mesh;
  }();
  return *kQuad;
}

}  // namespace engine
