#include "scenes/football/MatchSounds.h"

#include "art/sounds/SoundBank.h"
#include "engine/platform/Resources.h"

namespace scenes::match {

namespace {

// Any one sound of the bank tells whether the bank is in the registry yet.
constexpr std::string_view kProbe = "Sound/kick";

}  // namespace

void ensureMatchSounds() {
  engine::ResourceRegistry& registry = engine::Resources::global().registry();
  if (!registry.has(kProbe)) art::registerSounds(registry);
}

std::shared_ptr<engine::AudioClip> matchSound(std::string_view name) {
  return engine::Resources::global().get<engine::AudioClip>(name);
}

}  // namespace scenes::match
