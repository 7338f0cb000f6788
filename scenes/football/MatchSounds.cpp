/*
 * Fetches match sounds by name from the global resource store, as audio clips.
 */
#include "scenes/football/MatchSounds.h"

#include "engine/platform/Resources.h"

namespace scenes::match {

std::shared_ptr<engine::AudioClip> matchSound(std::string_view name) {
  return engine::Resources::global().get<engine::AudioClip>(name);
}

}  // namespace scenes::match
