#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/platform/ResourceRegistry.h"

// The game's sounds, synthesised by our own code from the recipes in SoundBank.cpp (no recorded samples)
// and kept in the resource registry under their resource names ("Sound/whistle").
namespace art {

// Every resource name the bank makes.
const std::vector<std::string_view>& soundNames();
// Makes the sound of this resource name; null (logged) for a name the bank does not know.
std::shared_ptr<engine::AudioClip> makeSound(std::string_view name);
// Puts every sound in the registry as a deferred engine::AudioClip: its length at once, its samples made
// the first time it is heard.
void registerSounds(engine::ResourceRegistry& registry);

}  // namespace art
