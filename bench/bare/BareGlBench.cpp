// The yardstick for RenderShowcaseBench: a bare SDL2 + OpenGL program that opens the same window and
// draws the same 500 lit spheres with the same shader, one draw call each, and nothing else — no
// runtime, no scene, no sorting, no sky, no canvas. Run it under Xvfb with Mesa like the other one.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/bare/ExtraMeshes.h"
#include "engine/core/Matrix4.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/internal/ShaderSource.h"

namespace {

// One interleaved vertex of 36 bytes: position at offset 0, normal at 12, uv at 24, colour at 32.
// The attribute pointers take their stride and offsets from this struct, but the component counts
// and types there must be changed by hand along with a field.
struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  std::uint8_t color[4];
};

// GL copies the text during glShaderSource, so `source` may be a temporary that dies when the call
// returns.
GLuint compile(GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  return shader;
}

// Does all the setup outside the timed loop, so only `frame` is measured. The benchmark library
// may call this several times with growing iteration counts until the minimum time is reached, so
// each call opens SDL, window and context afresh and releases them at the end.
void bareFrame(benchmark::State& state) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no video: run this benchmark under xvfb-run");
    return;
  }
  // The engine window's attributes: GL 3.3 core, 8-bit colour, 24-bit depth, 4 samples.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);
  // SDL reads the attributes above when it creates the window and context; setting them later
  // would not change this window.
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, bench::kWidth,
                                        bench::kHeight, SDL_WINDOW_OPENGL);
  // A failed window also leaves the context null, so the one check below covers both failures.
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    state.SkipWithError("no GL 3.3 context: run this benchmark under xvfb-run");
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return;
  }
  // With no swap interval the swap does not wait for the display, which would otherwise cap the
  // frame rate being measured.
  SDL_GL_SetSwapInterval(0);

  const GLuint program = glCreateProgram();
  const GLuint vs = compile(GL_VERTEX_SHADER, engine::vertexSource(engine::ShaderFamily::Lit, false));
  const GLuint fs = compile(GL_FRAGMENT_SHADER, engine::fragmentSource(engine::ShaderFamily::Lit, false));
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  glUseProgram(program);
  // These three uniforms change with each sphere, so their locations are looked up once here; the
  // others are set once before the loop.
  const GLint model = glGetUniformLocation(program, "uModel");
  const GLint normalMatrix = glGetUniformLocation(program, "uNormalMatrix");
  const GLint color = glGetUniformLocation(program, "uColor");

  // The same sphere, the same vertex layout.
  const auto sphere = engine::Mesh::sphere();
  std::vector<Vertex> vertices;
  for (std::size_t i = 0; i < sphere->vertices().size(); ++i) {
    const auto p = sphere->vertices()[i];
    const auto n = sphere->normals()[i];
    const auto t = sphere->uv()[i];
    vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {t.x, t.y}, {255, 255, 255, 255}});
  }
  // Indices are widened to 32 bits to match GL_UNSIGNED_INT in the draw call and the 4 bytes per
  // index in the upload.
  std::vector<std::uint32_t> indices(sphere->triangles().begin(), sphere->triangles().end());
  GLuint vao = 0;
  GLuint buffers[2] = {};
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  // The vertex array records this binding, so it has to be bound first; the draw call then finds
  // its indices through it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  // GL_TRUE normalises the bytes: 255 reaches the shader as 1.0.
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  GLuint white = 0;
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  const std::uint8_t pixel[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

  // The Showcase camera and light.
  const engine::Quaternion look =
      engine::Quaternion::lookRotation(bench::kCameraTarget - bench::kCameraPosition);
  // The inverse brings world points into the camera's space, then the scale flips z because GL
  // looks down the negative axis: a point at z = 5 there ends up at z = -5.
  const engine::Matrix4 view =
      engine::Matrix4::scale({1, 1, -1}) *
      engine::Matrix4::trs(bench::kCameraPosition, look, engine::Vector3::one()).inverse();
  const engine::Matrix4 viewProjection =
      engine::Matrix4::perspective(bench::kFieldOfView, float(bench::kWidth) / float(bench::kHeight),
                                   bench::kNear, bench::kFar) *
      view;
  glUniformMatrix4fv(glGetUniformLocation(program, "uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
  const engine::Vector3 light = engine::Quaternion::euler(50, -35, 0) * engine::Vector3::forward();
  glUniform3f(glGetUniformLocation(program, "uLightDirection"), light.x, light.y, light.z);
  glUniform3f(glGetUniformLocation(program, "uLightColor"), 0.85f, 0.8f, 0.73f);
  glUniform3f(glGetUniformLocation(program, "uAmbient"), 0.4f, 0.44f, 0.52f);
  glUniform3f(glGetUniformLocation(program, "uCameraPosition"), bench::kCameraPosition.x,
              bench::kCameraPosition.y, bench::kCameraPosition.z);
  glUniform3f(glGetUniformLocation(program, "uFogColor"), 0.78f, 0.88f, 0.97f);
  glUniform1f(glGetUniformLocation(program, "uFogDensity"), 0.012f);
  glUniform4f(glGetUniformLocation(program, "uItemUv"), 1, 1, 0, 0);
  glUniform4f(glGetUniformLocation(program, "uMaterialUv"), 1, 1, 0, 0);
  // Texture unit 0 is active by default, so it is where the white texture was bound.
  glUniform1i(glGetUniformLocation(program, "uMainTex"), 0);

  std::vector<engine::Matrix4> models;
  std::vector<std::array<float, 9>> normals;
  for (int i = 0; i < bench::kExtraMeshes; ++i) {
    models.push_back(engine::Matrix4::trs(bench::extraMeshPosition(i), engine::Quaternion::identity(),
                                          {bench::kExtraScale, bench::kExtraScale, bench::kExtraScale}));
    // Normals need the inverse transpose of the model's 3x3 part. With no rotation and one scale
    // for all axes, that is the reciprocal on the diagonal: a scale of 0.5 would give 2.
    const float inverse = 1.0f / bench::kExtraScale;
    normals.push_back({inverse, 0, 0, 0, inverse, 0, 0, 0, inverse});
  }
  // The spheres are drawn in index order, so the depth test decides which one is in front.
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // GL's default front face is counter-clockwise; leaving it would make culling drop the opposite
  // side of each sphere.
  glFrontFace(GL_CW);
  glViewport(0, 0, bench::kWidth, bench::kHeight);
  // Same colour as uFogColor, so fogged spheres fade toward the background.
  glClearColor(0.78f, 0.88f, 0.97f, 1.0f);

  auto frame = [&] {
    SDL_Event event;
    // Events are drained and ignored, which keeps the queue from filling up over a long run.
    while (SDL_PollEvent(&event)) {
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (int i = 0; i < bench::kExtraMeshes; ++i) {
      const engine::Color c = bench::extraMeshColor(i);
      glUniformMatrix4fv(model, 1, GL_FALSE, models[std::size_t(i)].m.data());
      glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, normals[std::size_t(i)].data());
      glUniform4f(color, c.r, c.g, c.b, c.a);
      // With an element buffer bound, the null pointer means byte offset 0 into it.
      glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
    }
    SDL_GL_SwapWindow(window);
  };
  // Untimed frames first, so that one-off costs of the first draws stay out of the result.
  for (int i = 0; i < 120; ++i) frame();
  for (auto _ : state) frame();
  // Asks the context what it really got, which need not be the 4 samples requested; it must be
  // read before the context is deleted.
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  state.counters["samples"] = samples;
  state.counters["drawCalls"] = bench::kExtraMeshes;
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);

  // GL objects can be deleted only while their context is current, so they go first, then the
  // context, its window and SDL.
  glDeleteTextures(1, &white);
  glDeleteBuffers(2, buffers);
  glDeleteVertexArrays(1, &vao);
  glDeleteProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

// Wall-clock time also counts work and waiting outside this thread's CPU time, such as in driver
// threads, and the fps rate is based on it too.
BENCHMARK(bareFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
