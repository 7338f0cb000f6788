#pragma once

namespace engine {

class World;

// Paints the deferred textures of the images the canvases show now, so that the first frame that
// shows them only uploads them. Like paintVisibleTextures it needs no GL context and may run on a
// thread of its own while nothing else touches the scene: a rendered run calls both while its
// context is being made.
void paintShownImages(World& world);

}  // namespace engine
