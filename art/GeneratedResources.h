#pragma once

namespace art {

// Puts everything our generators make under a resource name (the sounds, "Sound/kick" and the rest, and
// the shirt numbers, "Numbers/number2" to "Numbers/number21") into the resource registry, once per
// process: a second call does nothing. The build's scene list calls it as it is filled, so every scene
// finds them by name.
void registerGeneratedResources();

}  // namespace art
