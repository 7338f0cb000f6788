#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// Triangles with per-vertex positions, normals, texture coordinates and colours, split into submeshes
// (one per material of the renderer that draws it). Every part may change at run time; the renderer
// uploads the mesh again whenever its change counter moves. Triangles list vertex indices three by
// three, clockwise when seen from the front.
class Mesh {
 public:
  Mesh() = default;
  // A shared empty mesh, the form filters and renderers keep.
  static std::shared_ptr<Mesh> create();

  // A cube of side 1 around its centre.
  static std::shared_ptr<Mesh> cube();
  // A sphere of diameter 1 around its centre.
  static std::shared_ptr<Mesh> sphere(int longitudes = 24, int latitudes = 16);
  // A capsule 2 tall along y and 1 across, around its centre.
  static std::shared_ptr<Mesh> capsule(int longitudes = 24, int capLatitudes = 8);
  // A cylinder 2 tall along y and 1 across, around its centre, with flat caps.
  static std::shared_ptr<Mesh> cylinder(int longitudes = 24);
  // A 10 x 10 square in the xz plane facing up, in 10 x 10 cells.
  static std::shared_ptr<Mesh> plane(int cells = 10);
  // A 1 x 1 square in the xy plane facing -z (towards a camera that looks along +z).
  static std::shared_ptr<Mesh> quad();

  // The vertex positions in the mesh's own space.
  const std::vector<Vector3>& vertices() const { return vertices_; }
  // Replaces the positions. Other per-vertex arrays of another length are ignored when drawing.
  void setVertices(std::vector<Vector3> vertices);
  // Per-vertex normals and texture coordinates; arrays of another length than the vertices are ignored.
  const std::vector<Vector3>& normals() const { return normals_; }
  void setNormals(std::vector<Vector3> normals);
  const std::vector<Vector2>& uv() const { return uv_; }
  void setUv(std::vector<Vector2> uv);
  // Per-vertex colours multiplied into the material colour; none reads as white.
  const std::vector<Color>& colors() const { return colors_; }
  void setColors(std::vector<Color> colors);

  // How many submeshes there are (one by default).
  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  // Sets how many submeshes there are; new ones are empty, dropped ones forgotten.
  void setSubMeshCount(int count);
  // The triangles of one submesh; empty for a submesh that does not exist.
  const std::vector<int>& triangles(int subMesh = 0) const;
  // Every triangle of every submesh, in submesh order.
  std::vector<int> allTriangles() const;
  // Replaces the triangles of a submesh (added if needed). Indices outside the vertices are logged and
  // the submesh left empty.
  void setTriangles(std::vector<int> triangles, int subMesh = 0);

  // Normals from the triangles, each vertex the average of the faces around it.
  void recalculateNormals();
  // The box around the vertices; kept up to date as the vertices change.
  const Bounds& bounds() const { return bounds_; }
  // Forgets every vertex and triangle.
  void clear();

  // A unique number for this mesh, never reused.
  std::uint64_t id() const { return id_; }
  // Moves on every change; the renderer uploads again when it does.
  std::uint64_t version() const { return version_; }
  // A name for logs and debugging.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

 private:
  static std::uint64_t nextId();
  void changed() { ++version_; }
  void updateBounds();

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<std::vector<int>> subMeshes_{1};
  Bounds bounds_;
  std::uint64_t id_ = nextId();
  std::uint64_t version_ = 1;
  std::string name_;
};

}  // namespace engine
