#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class World;
class ScreenDrawList;
class RendererBackend;

// Draws a frame with OpenGL: every enabled camera in depth order with the renderers on the layers it
// sees (opaque first, then blended back to front), the debug lines, then the screen draw list over
// everything. It needs a current OpenGL 3.3 core (or GLES 3) context for its whole life.
class Renderer {
 public:
  // What the last frame cost.
  struct Stats {
    int cameras = 0;
    int drawCalls = 0;
    long long triangles = 0;
    // Whether the mesh of the screen draw list was made again: it is kept while the quads stay the same.
    bool screenMeshMade = false;
  };

  // Compiles the shaders in the current context; `gles` when the context is OpenGL ES 3.
  explicit Renderer(bool gles = false);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // False when the shaders did not build (logged); such a renderer draws nothing.
  bool ready() const;
  // Draws one frame on a drawing area of Screen's size, then empties the screen draw list.
  void render(World& world, ScreenDrawList& screen);
  // The pixels of the frame just drawn (before it is shown), bottom row first.
  Texture readPixels() const;
  // What the last frame drew.
  const Stats& stats() const;

 private:
  std::unique_ptr<RendererBackend> backend_;
};

}  // namespace engine
