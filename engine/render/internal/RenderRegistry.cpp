/*
 * Creates the shared registry on the first call and keeps it.
 */
#include "engine/render/internal/RenderRegistry.h"

namespace engine {

RenderRegistry& RenderRegistry::global() {
  static RenderRegistry registry;
  return registry;
}

}  // namespace engine
