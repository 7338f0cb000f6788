#pragma once

#include "shell/AdvertPoint.h"

namespace shell {

// A play screen's start: the screen kept awake and a banner, never a full-screen advert during play.
class playareaads final : public AdvertPoint {
 public:
  playareaads() : AdvertPoint("playareaads", {Advert::Banner, true, true}) {}
};

}  // namespace shell
