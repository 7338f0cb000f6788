#pragma once

namespace engine {

// Paints the deferred textures of what the enabled cameras see now (on their layers and in their view
// volumes), so that the first frame that shows them only uploads them. It needs no GL context and may
// run on a thread of its own while nothing else touches the scene: a rendered run calls it while its
// context is being made.
void paintVisibleTextures();

}  // namespace engine
