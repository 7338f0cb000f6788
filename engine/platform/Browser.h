#pragma once

#include <string_view>

namespace engine {

// Opens web pages in the user's browser. Only http and https addresses with a host are opened, and the
// browser is started directly (xdg-open with the address as its one argument, no shell), so nothing in
// an address can run as a command. Every open is traced as an "open_url" event; a refused address is
// logged, opens nothing and is not traced.
class Browser {
 public:
  // True for an address the browser may be given: http:// or https://, a host, no spaces or controls.
  static bool isOpenable(std::string_view url);
  // Opens the page; false when the address was refused or the browser could not be started.
  static bool open(std::string_view url);
  // Whether open() starts a real browser. Off until the application turns it on for windowed runs, so
  // tests and headless runs only trace what they would open.
  static void setLaunching(bool launching);
};

}  // namespace engine
