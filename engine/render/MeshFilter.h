#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws. The mesh is shared (primitives, art models)
// until `mesh()` is asked for, which gives this object a copy of its own to change.
class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}
  MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}

  // The mesh, shared with whoever else draws it.
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = false;
  }
  // This object's own mesh: a copy of the shared one on first access (a new empty mesh without one).
  const std::shared_ptr<Mesh>& mesh() {
    if (!owned_) {
      mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : Mesh::create();
      owned_ = true;
    }
    return mesh_;
  }
  // Sets the mesh as this object's own, for meshes made to be changed.
  void setMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = true;
  }

 private:
  std::shared_ptr<Mesh> mesh_;
  bool owned_ = false;
};

}  // namespace engine
