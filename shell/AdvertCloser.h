#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace shell {

// Under autoplay, closes a full-screen advert the way a player would: a tap on the screen once the
// advert has been up for a moment. Videos end by themselves.
class AdvertCloser final : public engine::Behaviour {
 public:
  // The scripted finger, numbered apart from the autoplay pilot's and any real ones.
  static constexpr std::int64_t kFinger = 9010;
  // Real seconds an advert stays up before the tap.
  float secondsShown = 2.5f;

  void onFrame() override;

 private:
  double shownSince_ = -1.0;
  bool fingerDown_ = false;
};

}  // namespace shell
