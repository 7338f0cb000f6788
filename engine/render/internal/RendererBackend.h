#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/internal/FrameFence.h"
#include "engine/render/internal/GlProgram.h"
#include "engine/render/internal/GlResources.h"
#include "engine/render/internal/RenderQueue.h"

namespace engine {

class Camera;
class Material;
class RenderComponent;
class World;

// The GL side of Renderer: programs, uploaded resources, the GL state last set, and the passes.
class RendererBackend {
 public:
  explicit RendererBackend(bool gles);

  bool ready() const { return ready_; }
  void render(World& world, ScreenDrawList& screen);
  Texture readPixels() const;
  const Renderer::Stats& stats() const { return stats_; }

 private:
  static constexpr int kFamilies = static_cast<int>(ShaderFamily::Sky) + 1;

  // The per-camera values every program reads, sent to a program once per pass.
  struct PassUniforms {
    Matrix4 viewProjection;
    Vector3 lightDirection{0, -1, 0};
    Color lightColor = Color::black();
    Color ambient = Color::white();
    Vector3 cameraPosition;
    Color fogColor;
    float fogDensity = 0.0f;
  };

  void drawCamera(Camera& camera, const std::vector<RenderComponent*>& renderers, World& world);
  void drawSky(const CameraView& view);
  void drawItems(std::vector<DrawItem>& items);
  void drawDebugLines(World& world);
  void drawScreen(ScreenDrawList& screen);
  // Makes the screen mesh from the draw list's quads unless it was made from the same ones.
  void shapeScreenQuads(const ScreenDrawList& screen);
  // How a batch of screen commands drawing `texture` combines with what is drawn under it.
  BlendMode screenBlend(const Material* material, const Texture& texture,
                        std::span<const ScreenDrawList::Command> batch);

  GlProgram& useProgram(ShaderFamily family);
  void setBlend(BlendMode mode);
  void setCull(bool cull, bool mirrored);
  void bindTexture(const Texture& texture);
  void setMaterialUniforms(const GlProgram& program, const Material& material, Color tint);
  void beginPass(const PassUniforms& uniforms);

  bool ready_ = false;
  std::array<GlProgram, kFamilies> programs_;
  std::array<long long, kFamilies> programPass_{};
  GlResources resources_;
  FrameFence fence_;
  RenderQueue queue_;
  std::vector<DrawItem> opaque_;
  std::vector<DrawItem> blended_;
  Mesh skyTriangle_;
  Mesh lines_;
  Mesh screenQuads_;
  // What the screen mesh was made from: most frames draw the same quads again.
  struct ScreenQuad {
    std::array<Vector2, 4> corners;
    Rect uv;
    Color color;
    bool operator==(const ScreenQuad&) const = default;
  };
  std::vector<ScreenQuad> screenShape_;
  Renderer::Stats stats_;

  PassUniforms pass_;
  long long passNumber_ = 0;
  const GlProgram* currentProgram_ = nullptr;
  int blend_ = -1;
  int cull_ = -1;
  std::uint64_t boundTexture_ = 0;
};

}  // namespace engine
