/*
 * Turns the shader source of one family into a linked GL program and looks up its uniforms. Both
 * stages are compiled, then linked, and only a successful link fills in the locations and sets the
 * sampler units. A failure logs the driver's message, frees the objects made and reports false.
 * The GL context must be current while building and when a built program is destroyed.
 */
#include "engine/render/internal/GlProgram.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Returns 0 on failure, which is never the name of a shader, so the caller can test the result as
// a flag.
GLuint compile(GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // Holds at least one zero byte, so the text stays a valid, empty string when the driver has no
    // log to give.
    std::vector<char> info(static_cast<std::size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, info.data());
    log::error(std::string("render: shader does not compile: ") + info.data());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlProgram::build(ShaderFamily family, bool gles) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource(family, gles));
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource(family, gles));
  // Checked only after both stages have compiled, so errors in both reach the log in one run.
  if (!vertex || !fragment) {
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // The shaders are still attached, so GL only marks them here and frees them together with the
  // program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> info(static_cast<std::size_t>(std::max(length, 1)));
    glGetProgramInfoLog(program_, length, nullptr, info.data());
    log::error(std::string("render: shader does not link: ") + info.data());
    glDeleteProgram(program_);
    // Zeroed so that the destructor does not delete the name a second time.
    program_ = 0;
    return false;
  }
  // A uniform that the linked program does not use gets location -1, which the glUniform calls
  // silently ignore.
  model = glGetUniformLocation(program_, "uModel");
  viewProjection = glGetUniformLocation(program_, "uViewProjection");
  normalMatrix = glGetUniformLocation(program_, "uNormalMatrix");
  itemUv = glGetUniformLocation(program_, "uItemUv");
  materialUv = glGetUniformLocation(program_, "uMaterialUv");
  mainTex = glGetUniformLocation(program_, "uMainTex");
  maskTex = glGetUniformLocation(program_, "uMaskTex");
  color = glGetUniformLocation(program_, "uColor");
  tint = glGetUniformLocation(program_, "uTint");
  primary = glGetUniformLocation(program_, "uPrimary");
  secondary = glGetUniformLocation(program_, "uSecondary");
  skin = glGetUniformLocation(program_, "uSkin");
  lightDirection = glGetUniformLocation(program_, "uLightDirection");
  lightColor = glGetUniformLocation(program_, "uLightColor");
  ambient = glGetUniformLocation(program_, "uAmbient");
  cameraPosition = glGetUniformLocation(program_, "uCameraPosition");
  fogColor = glGetUniformLocation(program_, "uFogColor");
  fogDensity = glGetUniformLocation(program_, "uFogDensity");
  inverseViewProjection = glGetUniformLocation(program_, "uInverseViewProjection");
  skyTop = glGetUniformLocation(program_, "uSkyTop");
  skyHorizon = glGetUniformLocation(program_, "uSkyHorizon");
  skyGround = glGetUniformLocation(program_, "uSkyGround");
  // glUniform1i writes to the program in use, so it must be bound first. The sampler units are
  // stored in the program itself and need setting only once.
  glUseProgram(program_);
  if (mainTex >= 0) glUniform1i(mainTex, 0);
  if (maskTex >= 0) glUniform1i(maskTex, kMaskTextureUnit);
  glUseProgram(0);
  return true;
}

}  // namespace engine
