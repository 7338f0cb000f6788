#pragma once

#include "shell/AdvertPoint.h"

namespace shell {

// A screen's start: the screen kept awake and a banner.
class adssss final : public AdvertPoint {
 public:
  adssss() : AdvertPoint("adssss", {Advert::Banner, false, true}) {}
};

}  // namespace shell
