/*
 * Builds up one mesh from simple shapes. Boxes are made of quads, and quads and rods add their
 * corners through vertex() and join the returned indices through triangle(), which settles the
 * winding. The four vertex arrays grow in step, so one index means the same corner in each of
 * them. build() comes last, as it moves the arrays into the mesh.
 */
#include "art/football/MeshBuilder.h"

#include <cmath>
#include <utility>

#include "engine/core/Mathf.h"

namespace art {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The one place that adds to the vertex arrays, which keeps them the same length. Returns the new
// corner's index for triangle().
int MeshBuilder::vertex(Vector3 p, Vector3 n, Vector2 uv, Color colour) {
  positions_.push_back(p);
  normals_.push_back(n);
  uv_.push_back(uv);
  colours_.push_back(colour);
  return static_cast<int>(positions_.size()) - 1;
}

// The corners must already have been added, since their positions decide the winding.
void MeshBuilder::triangle(int a, int b, int c, Vector3 normal) {
  // The renderer's front faces wind so that cross(b - a, c - a) points at the viewer.
  const Vector3 face = Vector3::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
  // A negative dot product means the face looks away from `normal`; swapping two corners turns it
  // round.
  if (Vector3::dot(face, normal) < 0.0f) std::swap(b, c);
  triangles_.insert(triangles_.end(), {a, b, c});
}

void MeshBuilder::quad(const Vector3 (&corners)[4], const Vector2 (&uv)[4], Vector3 normal, Color colour,
                       bool twoSided) {
  const int sides = twoSided ? 2 : 1;
  for (int side = 0; side < sides; ++side) {
    // The second side gets its own vertices because its normals, which belong to the vertices,
    // point the other way.
    const Vector3 n = side == 0 ? normal : -normal;
    int v[4];
    for (int i = 0; i < 4; ++i) v[i] = vertex(corners[i], n, uv[i], colour);
    // Both triangles share the diagonal from corner 0 to corner 2, so the corners must go round
    // the face in order.
    triangle(v[0], v[1], v[2], n);
    triangle(v[0], v[2], v[3], n);
  }
}

void MeshBuilder::box(Vector3 centre, Vector3 size, Color colour, engine::Quaternion rotation,
                      unsigned faces) {
  const Vector3 h = size * 0.5f;
  const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(),
                           rotation * Vector3::forward()};
  const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    // The two axes other than `axis`, each scaled to half the box's size, span the face from its
    // middle.
    const Vector3 u = axes[(axis + 1) % 3] * h[(axis + 1) % 3];
    const Vector3 v = axes[(axis + 2) % 3] * h[(axis + 2) % 3];
    for (const float sign : {-1.0f, 1.0f}) {
      // Matches the order of the Face bits: axis 1 (up) with a positive sign gives 1 << 3, which
      // is kTop.
      const unsigned face = 1u << (axis * 2 + (sign > 0.0f ? 1 : 0));
      if ((faces & face) == 0) continue;
      const Vector3 n = axes[axis] * sign;
      const Vector3 c = centre + n * h[axis];
      const Vector3 corners[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
      quad(corners, uv, n, colour);
    }
  }
}

// Each side has its own ten vertices: four for the wall and three for its wedge of each end. The
// ends of the rod must differ to give an axis, and `sides` must be at least 3, as with 2 the
// directions d0 and d1 cancel out.
void MeshBuilder::rod(Vector3 from, Vector3 to, float radius, Color colour, int sides) {
  const Vector3 axis = (to - from).normalized();
  // A cross product with a nearly parallel vector has almost no length, so a steep rod takes
  // another helper.
  const Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3::up() : Vector3::right();
  const Vector3 u = Vector3::cross(axis, helper).normalized();
  const Vector3 v = Vector3::cross(axis, u);
  auto around = [&](int i) {
    const float a = static_cast<float>(i) / static_cast<float>(sides) * 2.0f * engine::mathf::kPi;
    return u * std::cos(a) + v * std::sin(a);
  };
  for (int i = 0; i < sides; ++i) {
    const Vector3 d0 = around(i);
    const Vector3 d1 = around(i + 1);
    // Used only for the winding; the wall's vertices carry d0 and d1, so the light runs smoothly
    // round the rod.
    const Vector3 n = (d0 + d1).normalized();
    const int a = vertex(from + d0 * radius, d0, {0, 0}, colour);
    const int b = vertex(from + d1 * radius, d1, {1, 0}, colour);
    const int c = vertex(to + d1 * radius, d1, {1, 1}, colour);
    const int d = vertex(to + d0 * radius, d0, {0, 1}, colour);
    triangle(a, b, c, n);
    triangle(a, c, d, n);
    for (const bool atEnd : {false, true}) {
      const Vector3 centre = atEnd ? to : from;
      const Vector3 capNormal = atEnd ? axis : -axis;
      const int o = vertex(centre, capNormal, {0.5f, 0.5f}, colour);
      const int p = vertex(centre + d0 * radius, capNormal, {0, 0}, colour);
      const int q = vertex(centre + d1 * radius, capNormal, {1, 0}, colour);
      triangle(o, p, q, capNormal);
    }
  }
}

std::shared_ptr<engine::Mesh> MeshBuilder::build(std::string name) && {
  auto mesh = engine::Mesh::create();
  mesh->setName(std::move(name));
  mesh->setVertices(std::move(positions_));
  mesh->setNormals(std::move(normals_));
  mesh->setUv(std::move(uv_));
  mesh->setColors(std::move(colours_));
  mesh->setTriangles(std::move(triangles_));
  return mesh;
}

}  // namespace art
