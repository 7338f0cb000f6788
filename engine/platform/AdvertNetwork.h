#pragma once

#include <functional>
#include <string_view>

namespace engine {

// An advertising network behind the game's ad service: full-screen adverts between screens, a banner
// strip and videos. Loading takes time; the network reports through its listener when an advert has
// loaded, failed to load or been closed, and when a video was watched to the end.
class AdvertNetwork {
 public:
  // What the network reports back; any of them may be left empty.
  struct Listener {
    std::function<void()> interstitialLoaded;
    std::function<void()> interstitialFailed;
    std::function<void()> interstitialClosed;
    std::function<void()> videoLoaded;
    std::function<void()> videoFailed;
    // The video was closed; `completed` is true when it was watched to the end.
    std::function<void(bool completed)> videoClosed;
  };

  virtual ~AdvertNetwork() = default;

  // Where the network reports from now on.
  void setListener(Listener listener) { listener_ = std::move(listener); }

  // Prepares the network with the application's identifier for it.
  virtual void initialize(std::string_view applicationId) = 0;

  // Starts loading a full-screen advert of this unit; the listener hears when it has loaded or failed.
  virtual void loadInterstitial(std::string_view unitId) = 0;
  // True when a loaded full-screen advert waits to be shown.
  virtual bool interstitialReady() const = 0;
  // Shows the loaded full-screen advert; nothing when none is ready.
  virtual void showInterstitial() = 0;
  // True while a full-screen advert covers the screen.
  virtual bool interstitialShowing() const = 0;

  // Prepares the banner of this unit.
  virtual void loadBanner(std::string_view unitId) = 0;
  // Shows the prepared banner; nothing when none is prepared.
  virtual void showBanner() = 0;
  virtual void hideBanner() = 0;
  virtual bool bannerShowing() const = 0;

  // Starts loading a video of this unit; the listener hears when it has loaded or failed.
  virtual void loadVideo(std::string_view unitId) = 0;
  // True when a loaded video waits to be shown.
  virtual bool videoReady() const = 0;
  // Shows the loaded video; nothing when none is ready.
  virtual void showVideo() = 0;
  // True while a video covers the screen.
  virtual bool videoShowing() const = 0;

  // Advances the network's own clock (load delays); its owner calls this every frame with real time.
  virtual void update(double realSeconds) { (void)realSeconds; }
  // The player asked to close what covers the screen (a click or a key on a network that allows it).
  virtual void dismiss() {}

 protected:
  const Listener& listener() const { return listener_; }
  // Calls a listener entry if it is set.
  template <class F, class... Args>
  static void report(const F& callback, Args... args) {
    if (callback) callback(args...);
  }

 private:
  Listener listener_;
};

}  // namespace engine
