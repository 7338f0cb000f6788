#pragma once

#include <string>

#include "engine/render/internal/Gl.h"
#include "engine/render/internal/ShaderSource.h"

namespace engine {

// The texture unit a mask-recolouring program reads its mask from; the main texture is on unit 0.
inline constexpr int kMaskTextureUnit = 1;

// A linked shader program of one family with the locations of the uniforms the renderer sets.
class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; false (with the compiler's log logged) when the driver refuses the source.
  bool build(ShaderFamily family, bool gles);
  GLuint handle() const { return program_; }

  GLint model = -1;
  GLint viewProjection = -1;
  GLint normalMatrix = -1;
  GLint itemUv = -1;
  GLint materialUv = -1;
  GLint mainTex = -1;
  GLint maskTex = -1;
  GLint color = -1;
  GLint tint = -1;
  GLint primary = -1;
  GLint secondary = -1;
  GLint skin = -1;
  GLint lightDirection = -1;
  GLint lightColor = -1;
  GLint ambient = -1;
  GLint cameraPosition = -1;
  GLint fogColor = -1;
  GLint fogDensity = -1;
  GLint inverseViewProjection = -1;
  GLint skyTop = -1;
  GLint skyHorizon = -1;
  GLint skyGround = -1;

 private:
  GLuint program_ = 0;
};

}  // namespace engine
