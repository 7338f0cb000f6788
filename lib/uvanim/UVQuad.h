#pragma once

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/render/Mesh.h"

namespace lib {

// A unit quad facing -z whose four texture coordinates are set at run time, so one texture can hold
// several looks (a button's up and down faces) and the quad shows one of them.
class UVQuad : public engine::Behaviour {
 public:
  // Texture coordinates of the corners bottom-left, bottom-right, top-right, top-left.
  std::array<engine::Vector2, 4> uvs{};

  UVQuad() = default;
  // A copy builds a quad of its own when it wakes.
  UVQuad(const UVQuad& other) : engine::Behaviour(other), uvs(other.uvs) {}

  void onCreate() override;
  // Shows the part of the texture the four coordinates name.
  void SetUVS(const std::array<engine::Vector2, 4>& newUV);

  const std::shared_ptr<engine::Mesh>& quadMesh() const { return mesh; }

 private:
  void apply();
  std::shared_ptr<engine::Mesh> mesh;
};

}  // namespace lib
