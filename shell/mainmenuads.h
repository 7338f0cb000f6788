#pragma once

#include "shell/AdvertPoint.h"

namespace shell {

// The main menu's start: an interstitial unless adverts are off.
class mainmenuads final : public AdvertPoint {
 public:
  mainmenuads() : AdvertPoint("mainmenuads", {Advert::Interstitial, true, false}) {}
};

}  // namespace shell
