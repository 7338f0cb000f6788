#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

namespace art {

// Collects flat-shaded, vertex-coloured pieces (boxes, rods, quads) into one mesh, so that a whole stand,
// a crowd or a goal frame is drawn in one go.
class MeshBuilder {
 public:
  // Faces of a box in its own frame, to leave out the ones nobody ever sees.
  enum Face : unsigned {
    kLeft = 1u << 0,
    kRight = 1u << 1,
    kBottom = 1u << 2,
    kTop = 1u << 3,
    kBack = 1u << 4,
    kFront = 1u << 5,
    kAllFaces = 0x3fu,
    kNoBottom = kAllFaces & ~kBottom,
  };

  // A box of `size` around `centre`, turned by `rotation`, with the faces in `faces`.
  void box(engine::Vector3 centre, engine::Vector3 size, engine::Color colour,
           engine::Quaternion rotation = engine::Quaternion::identity(), unsigned faces = kAllFaces);
  // A round rod of `radius` from `from` to `to`, with `sides` faces around it and flat ends.
  void rod(engine::Vector3 from, engine::Vector3 to, float radius, engine::Color colour, int sides = 10);
  // A flat four-cornered face with texture coordinates, seen from the side `normal` points to (or from
  // both sides when `twoSided`). The corners go round the face in order.
  void quad(const engine::Vector3 (&corners)[4], const engine::Vector2 (&uv)[4], engine::Vector3 normal,
            engine::Color colour, bool twoSided = false);

  int vertexCount() const { return static_cast<int>(positions_.size()); }
  bool empty() const { return positions_.empty(); }
  // The mesh of everything added, made from the builder's own arrays: `std::move(builder).build(name)`.
  std::shared_ptr<engine::Mesh> build(std::string name) &&;

 private:
  int vertex(engine::Vector3 p, engine::Vector3 n, engine::Vector2 uv, engine::Color colour);
  // Adds the triangle facing the side `normal` points to, whatever order its corners come in.
  void triangle(int a, int b, int c, engine::Vector3 normal);

  std::vector<engine::Vector3> positions_;
  std::vector<engine::Vector3> normals_;
  std::vector<engine::Vector2> uv_;
  std::vector<engine::Color> colours_;
  std::vector<int> triangles_;
};

}  // namespace art
