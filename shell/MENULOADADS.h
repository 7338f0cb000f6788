#pragma once

#include "shell/AdvertPoint.h"

namespace shell {

// A menu's start: an interstitial at once and another just after, unless adverts are off.
class MENULOADADS final : public AdvertPoint {
 public:
  MENULOADADS() : AdvertPoint("MENULOADADS", {Advert::InterstitialTwice, true, false}) {}
  void showAdmobinterstetial();
};

}  // namespace shell
