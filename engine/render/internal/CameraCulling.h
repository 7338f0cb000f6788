#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Bounds.h"
#include "engine/render/internal/RenderQueue.h"

namespace engine {

class Camera;
class RenderComponent;

// What one camera sees from where: its view and which renderers it draws (those on its layers whose
// bounds reach into its view volume). The renderer draws by it, and the textures painted ahead of the
// first frame are chosen by it, so both agree on what is in sight.
class CameraCulling {
 public:
  explicit CameraCulling(const Camera& camera);

  const CameraView& view() const { return view_; }
  std::uint32_t cullingMask() const { return cullingMask_; }
  bool sees(const RenderComponent& component) const;

 private:
  bool inside(const Bounds& bounds) const;

  CameraView view_;
  std::uint32_t cullingMask_;
  // The six planes of the view volume, each as (normal, distance): inside is where n . p + d >= 0.
  std::array<std::array<float, 4>, 6> planes_;
};

}  // namespace engine
