#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AdvertNetwork;
}  // namespace engine

namespace shell {

// The one object through which the game shows adverts. It lives from the first scene to the end of the
// run, and so does what it remembers (the network and the wish for a full-screen advert). Callers never
// wait for an advert: they ask and carry on. Every request is traced as an "ad" event naming its kind
// and its caller.
class AdsManager final : public engine::Behaviour {
 public:
  static constexpr bool kCloneable = false;

  // The registered service; when none is registered yet, the first one in the loaded scenes is registered
  // and kept across scene loads. Null when the loaded scenes hold none.
  static AdsManager* Instance();

  // The network adverts come from in this run (the house network unless a test or a build sets another).
  static engine::AdvertNetwork& network();
  // Replaces the network; the next adInitialize prepares the new one.
  static void setNetwork(std::shared_ptr<engine::AdvertNetwork> network);

  // Shows the prepared banner.
  void showBanner(std::string_view caller);
  void hideBanner();
  // Shows a loaded full-screen advert now, or asks for one and shows it as soon as it has loaded (unless
  // HideAdmobInterstitial forgets the wish first). Several calls before it loads show one advert.
  void ShowInterstitail(std::string_view caller);
  // Forgets a wished-for full-screen advert that has not loaded yet.
  void HideAdmobInterstitial();
  // True while a full-screen advert is wished for and not yet shown.
  bool interstitialPending() const;
  // True while a full-screen advert covers the screen, and through the frame whose press closed it:
  // a press in such a frame belongs to the advert, not to the game beneath.
  static bool coversInput();
  // Shows a loaded rewarded video, else asks for one. Watching it to the end stores "GetReward" = "true".
  void showRewardedVideo(std::string_view caller);

  // The video-advert service: prepared with its identifier, asked whether a video is ready, shown.
  void initializeVideoAds(std::string_view videoAdId);
  bool videoAdReady() const;
  void showVideoAd(std::string_view caller);

  // Prepares the network once per run: the banner, the full-screen advert and the rewarded video from
  // their unit identifiers, and the network itself from its identifier.
  static void prepareOnce();

  void onCreate() override;
  void onFrame() override;
  void onOverlay(engine::Overlay& overlay) override;

 private:
  // Shows a loaded video, rewarded or not, else asks for one.
  void showVideo(std::string_view caller, bool rewarded);
};

}  // namespace shell
