#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace shell {

// A component whose only job is an advert when its scene starts. The kinds differ only in the advert,
// whether "ADSUNLOCK" switches it off and whether the screen is first kept awake.
class AdvertPoint : public engine::Behaviour {
 public:
  enum class Advert { Banner, Interstitial, InterstitialTwice };
  struct Rule {
    Advert advert;
    bool guarded;
    bool keepsScreenAwake;
  };

  // The second interstitial of InterstitialTwice follows the first after this many seconds.
  static constexpr float kSecondInterstitialDelay = 0.3f;

  void onStart() override;

 protected:
  AdvertPoint(std::string_view caller, Rule rule) : caller_(caller), rule_(rule) {}

 private:
  std::string_view caller_;
  Rule rule_;
};

}  // namespace shell
