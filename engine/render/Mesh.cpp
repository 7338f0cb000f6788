/*
 * Stores vertex arrays and index lists per submesh, and keeps the bounding box and change counter
 * in step with them. The geometry setters move their array in and call changed(), which tells the
 * renderer to upload again. Positions go in before triangles, because setTriangles checks indices
 * against the vertices present at that moment.
 */
#include "engine/render/Mesh.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {

// Atomic, so meshes made on different threads still get different numbers; the first id is 1.
std::uint64_t Mesh::nextId() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

std::shared_ptr<Mesh> Mesh::create() {
  return std::make_shared<Mesh>();
}

void Mesh::setVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  updateBounds();
  changed();
}

void Mesh::setNormals(std::vector<Vector3> normals) {
  normals_ = std::move(normals);
  changed();
}

void Mesh::setUv(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  changed();
}

void Mesh::setColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  changed();
}

void Mesh::setSubMeshCount(int count) {
  subMeshes_.resize(static_cast<std::size_t>(std::max(0, count)));
  changed();
}

const std::vector<int>& Mesh::triangles(int subMesh) const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<int> kNone;
  if (subMesh < 0 || subMesh >= subMeshCount()) return kNone;
  return subMeshes_[static_cast<std::size_t>(subMesh)];
}

// Indices need no offset when joined, since the submeshes share one vertex array.
std::vector<int> Mesh::allTriangles() const {
  std::vector<int> all;
  for (const auto& part : subMeshes_) all.insert(all.end(), part.begin(), part.end());
  return all;
}

void Mesh::setTriangles(std::vector<int> triangles, int subMesh) {
  if (subMesh < 0) {
    log::error("render: mesh \"" + name_ + "\": negative submesh index");
    return;
  }
  if (subMesh >= subMeshCount()) subMeshes_.resize(static_cast<std::size_t>(subMesh) + 1);
  auto& target = subMeshes_[static_cast<std::size_t>(subMesh)];
  target.clear();
  // Counted before the checks, so a rejected list still makes the renderer drop the old triangles.
  changed();
  if (triangles.size() % 3 != 0) {
    log::error("render: mesh \"" + name_ + "\": triangle list length is not a multiple of 3");
    return;
  }
  const int count = static_cast<int>(vertices_.size());
  for (int index : triangles) {
    if (index < 0 || index >= count) {
      log::error("render: mesh \"" + name_ + "\": triangle index " + std::to_string(index) + " outside its " +
                 std::to_string(count) + " vertices");
      return;
    }
  }
  target = std::move(triangles);
}

void Mesh::recalculateNormals() {
  std::vector<Vector3> sums(vertices_.size());
  for (const auto& part : subMeshes_) {
    for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
      const Vector3 a = vertices_[part[i]];
      const Vector3 b = vertices_[part[i + 1]];
      const Vector3 c = vertices_[part[i + 2]];
      // Clockwise from the front, so b - a then c - a gives the outward normal in our axes.
      const Vector3 face = Vector3::cross(b - a, c - a);
      // The cross product is left unnormalized: its length is twice the triangle's area, so larger
      // faces weigh more in the sum.
      sums[part[i]] += face;
      sums[part[i + 1]] += face;
      sums[part[i + 2]] += face;
    }
  }
  for (auto& n : sums) n = n.normalized();
  normals_ = std::move(sums);
  changed();
}

void Mesh::clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  // Back to the default of one empty submesh, not zero.
  subMeshes_.assign(1, {});
  bounds_ = Bounds{};
  changed();
}

void Mesh::updateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds{};
    return;
  }
  // Starting from a real vertex keeps the origin out of the box: x values 2 to 5 give 2 to 5, not
  // 0 to 5.
  Vector3 lo = vertices_.front();
  Vector3 hi = lo;
  for (const Vector3& v : vertices_) {
    lo = Vector3::min(lo, v);
    hi = Vector3::max(hi, v);
  }
  bounds_.setMinMax(lo, hi);
}

}  // namespace engine
