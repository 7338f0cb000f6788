#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace scenes::match {

// A sound of the bank by its resource name ("Sound/kick"); null (logged) when there is none.
std::shared_ptr<engine::AudioClip> matchSound(std::string_view name);

}  // namespace scenes::match
