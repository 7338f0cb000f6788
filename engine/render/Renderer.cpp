/*
 * Forwards every call to a RendererBackend created with the renderer, so the public header needs
 * only a forward declaration of it.
 */
#include "engine/render/Renderer.h"

#include "engine/render/internal/RendererBackend.h"

namespace engine {

Renderer::Renderer(bool gles) : backend_(std::make_unique<RendererBackend>(gles)) {}
// Defined here because unique_ptr needs the complete RendererBackend type to delete it.
Renderer::~Renderer() = default;

bool Renderer::ready() const {
  return backend_->ready();
}
void Renderer::render(World& world, ScreenDrawList& screen) {
  backend_->render(world, screen);
}
Texture Renderer::readPixels() const {
  return backend_->readPixels();
}
const Renderer::Stats& Renderer::stats() const {
  return backend_->stats();
}

}  // namespace engine
