/*
 * Opens pages in the browser; a settings key is first resolved to its text, then takes the same
 * path as a given address.
 */
#include "shell/Links.h"

#include "engine/platform/Browser.h"

namespace shell {

void Links::open(std::string_view key) {
  openAddress(GameSettings::settings().text(key));
}

void Links::openAddress(std::string_view address) {
  engine::Browser::open(address);
}

}  // namespace shell
