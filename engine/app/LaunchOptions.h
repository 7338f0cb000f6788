#pragma once

#include "engine/app/Options.h"

namespace engine {

// The command line this run was started with, for scenes that behave differently under some options
// (for example --autoplay). Until the application or a test sets them, every option has its default.
const Options& launchOptions();
// Replaces the options the run reports; the application sets them once it has read its command line.
void setLaunchOptions(const Options& options);

}  // namespace engine
