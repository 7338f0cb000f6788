#pragma once

#include <string_view>

namespace shell {

// The advert requests the shell's screens make, through the ad service when the scene has one.
class Adverts {
 public:
  // True while "ADSUNLOCK" holds a non-zero value: the guarded advert points then ask for nothing.
  static bool switchedOff();
  static void interstitial(std::string_view caller);
  static void banner(std::string_view caller);
};

}  // namespace shell
