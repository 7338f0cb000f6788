/*
 * Hands web addresses to the desktop through xdg-open. A request is checked first, then traced and
 * logged, and a process is spawned only while a file-wide switch, off at start, is on. With it
 * off, an accepted address still reports success.
 */
#include "engine/platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

extern char** environ;

namespace engine {

namespace {

bool launching = false;

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

bool launch(const std::string& url) {
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // Success means only that the process started; the exit status of xdg-open is discarded. No
  // shell is involved, so the address arrives as one argument.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    log::warning("browser: cannot start xdg-open for " + url);
    return false;
  }
  // Reaped on the side so a browser that stays open neither blocks the game nor leaves a zombie.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace

bool Browser::isOpenable(std::string_view url) {
  std::string_view rest;
  if (startsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (startsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    // Refuses spaces, control characters and DEL; bytes from 0x80 up pass, because the comparison
    // is unsigned.
    return u <= ' ' || u == 0x7f;
  });
}

bool Browser::open(std::string_view url) {
  if (!isOpenable(url)) {
    log::info("browser: not a web address, nothing opened: \"" + std::string(url) + "\"");
    return false;
  }
  trace::event("open_url", {{"url", url}});
  log::info("browser: opening " + std::string(url));
  return !launching || launch(std::string(url));
}

void Browser::setLaunching(bool on) {
  launching = on;
}

}  // namespace engine
