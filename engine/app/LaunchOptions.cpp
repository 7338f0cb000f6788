/*
 * Keeps one Options value for the whole process; setLaunchOptions overwrites it in place, so
 * references handed out earlier see the change.
 */
#include "engine/app/LaunchOptions.h"

namespace engine {

namespace {

Options& stored() {
  static Options options;
  return options;
}

}  // namespace

const Options& launchOptions() {
  return stored();
}

void setLaunchOptions(const Options& options) {
  stored() = options;
}

}  // namespace engine
