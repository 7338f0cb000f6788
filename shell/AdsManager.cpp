/*
 * Runs the game's adverts over a replaceable network. The state sits in one Service that outlives
 * scenes, while the registered AdsManager drives it: each frame it updates the network, and a new
 * press while an advert is up dismisses it. Requests go to the network, whose answers come back
 * through a listener that clears the loading flags, shows a wished-for advert, stores a reward and
 * loads the next advert. prepareOnce initialises the network and starts the first loads.
 */
#include "shell/AdsManager.h"

#include <string>

#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/HouseAdNetwork.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "engine/ui/UiSystem.h"
#include "shell/GameSettings.h"
#include "shell/HouseAdView.h"
#include "shell/HouseCard.h"
#include "shell/PreferenceKeys.h"

namespace shell {

namespace {

// What the service remembers for the whole run, whichever scene is loaded.
struct Service {
  std::shared_ptr<engine::AdvertNetwork> network;
  engine::Ref<AdsManager> registered;
  std::string videoUnit;
  bool prepared = false;
  // A wish made when no advert was ready; the next successful load clears it and shows the advert.
  bool interstitialWanted = false;
  bool interstitialLoading = false;
  bool videoLoading = false;
  // Set as a video is shown; it decides whether watching to the end earns the reward.
  bool rewardedShowing = false;
  // The frame in which an advert was first seen covering the screen; -1 while none does.
  long long coveredSince = -1;
  // The last frame in which an advert covered the screen, the frame that closed it included.
  long long lastCoveredFrame = -1;
};

// Declared ahead, since building the service installs a listener whose callbacks need the service
// in turn.
Service& service();

void traceRequest(std::string_view kind, std::string_view caller) {
  engine::trace::event("ad", {{"kind", kind}, {"caller", caller}});
}

void requestInterstitial() {
  Service& s = service();
  if (s.interstitialLoading || s.network->interstitialReady() || s.network->interstitialShowing()) return;
  // Set before the call, so that a network answering from within it finds the flag to clear.
  s.interstitialLoading = true;
  s.network->loadInterstitial(GameSettings::settings().text(GameSettings::kInterstitialAdUnitId));
}

void requestVideo() {
  Service& s = service();
  if (s.videoLoading || s.network->videoReady() || s.network->videoShowing()) return;
  s.videoLoading = true;
  s.network->loadVideo(s.videoUnit);
}

void interstitialLoaded() {
  Service& s = service();
  s.interstitialLoading = false;
  if (!s.interstitialWanted) return;
  s.interstitialWanted = false;
  s.network->showInterstitial();
}

void videoClosed(bool completed) {
  Service& s = service();
  if (completed && s.rewardedShowing) {
    engine::PreferenceStore& prefs = engine::PreferenceStore::global();
    prefs.setString(PreferenceKeys::GetReward, "true");
    prefs.save();
  }
  s.rewardedShowing = false;
  requestVideo();
}

void listenTo(engine::AdvertNetwork& network) {
  engine::AdvertNetwork::Listener listener;
  listener.interstitialLoaded = [] { interstitialLoaded(); };
  // A failure leaves the wish standing, so a later load can still show the advert.
  listener.interstitialFailed = [] { service().interstitialLoading = false; };
  // Each closed advert asks for the next, so one is usually ready when a caller wants it.
  listener.interstitialClosed = [] { requestInterstitial(); };
  listener.videoLoaded = [] { service().videoLoading = false; };
  listener.videoFailed = [] { service().videoLoading = false; };
  listener.videoClosed = [](bool completed) { videoClosed(completed); };
  network.setListener(std::move(listener));
}

Service& service() {
  static Service s = [] {
    Service fresh;
    fresh.network = std::make_shared<engine::HouseAdNetwork>(HouseCard::cards().size());
    listenTo(*fresh.network);
    return fresh;
  }();
  return s;
}

void registerService(AdsManager& manager) {
  service().registered = manager;
  manager.gameObject().world().keepAcrossScenes(manager.gameObject());
  // A full-screen advert is drawn over the canvases: the clicks and keys it takes must not reach them.
  if (engine::UiSystem* ui = engine::UiSystem::current()) ui->setScreenCover(&AdsManager::coversInput);
}

}  // namespace

AdsManager* AdsManager::Instance() {
  Service& s = service();
  if (AdsManager* registered = s.registered.get(); registered && !registered->isDestroyed())
    return registered;
  if (!engine::World::exists()) return nullptr;
  AdsManager* found = engine::World::current().findObjectOfType<AdsManager>();
  if (found) registerService(*found);
  return found;
}

engine::AdvertNetwork& AdsManager::network() {
  return *service().network;
}

void AdsManager::setNetwork(std::shared_ptr<engine::AdvertNetwork> network) {
  Service& s = service();
  // What is remembered belongs to the old network and is reset, the prepared flag included, so
  // that prepareOnce can run again; only the registered manager is carried over.
  const engine::Ref<AdsManager> registered = s.registered;
  s = Service{};
  s.network = std::move(network);
  s.registered = registered;
  listenTo(*s.network);
}

void AdsManager::prepareOnce() {
  Service& s = service();
  if (s.prepared) return;
  s.prepared = true;
  const engine::Settings& settings = GameSettings::settings();
  s.network->initialize(settings.text(GameSettings::kExtraAdNetworkId));
  s.network->loadBanner(settings.text(GameSettings::kBannerAdUnitId));
  requestInterstitial();
  // Stored before the request, which loads whatever unit is kept here.
  s.videoUnit = settings.text(GameSettings::kVideoAdId);
  requestVideo();
}

void AdsManager::showBanner(std::string_view caller) {
  traceRequest("banner", caller);
  service().network->showBanner();
}

void AdsManager::hideBanner() {
  service().network->hideBanner();
}

void AdsManager::ShowInterstitail(std::string_view caller) {
  traceRequest("interstitial", caller);
  Service& s = service();
  if (s.network->interstitialReady()) {
    s.interstitialWanted = false;
    s.network->showInterstitial();
    return;
  }
  // The wish comes first, so that a load finishing within the request is shown at once.
  s.interstitialWanted = true;
  requestInterstitial();
}

void AdsManager::HideAdmobInterstitial() {
  service().interstitialWanted = false;
}

bool AdsManager::interstitialPending() const {
  return service().interstitialWanted;
}

void AdsManager::showRewardedVideo(std::string_view caller) {
  showVideo(caller, true);
}

void AdsManager::initializeVideoAds(std::string_view videoAdId) {
  // A video already loading, ready or showing is left alone; the new unit counts from the next
  // load.
  service().videoUnit = std::string(videoAdId);
  requestVideo();
}

bool AdsManager::videoAdReady() const {
  return service().network->videoReady();
}

void AdsManager::showVideoAd(std::string_view caller) {
  showVideo(caller, false);
}

void AdsManager::showVideo(std::string_view caller, bool rewarded) {
  traceRequest("video", caller);
  Service& s = service();
  if (s.network->videoReady()) {
    s.rewardedShowing = rewarded;
    s.network->showVideo();
    return;
  }
  // No wish is kept for videos: the caller has to ask again once one has loaded.
  requestVideo();
}

void AdsManager::onCreate() {
  AdsManager* registered = service().registered.get();
  // When a scene brings another manager while one is registered, the newcomer is destroyed with
  // its whole object and never registers.
  if (registered && registered != this && !registered->isDestroyed()) {
    gameObject().world().destroy(gameObject());
    return;
  }
  registerService(*this);
}

void AdsManager::onFrame() {
  if (service().registered.get() != this) return;
  engine::AdvertNetwork& net = network();
  net.update(gameObject().world().time().realTimeSinceStartup());
  Service& s = service();
  const long long frame = gameObject().world().time().frameCount();
  if (!net.interstitialShowing() && !net.videoShowing()) {
    s.coveredSince = -1;
    return;
  }
  // Noted before any dismissal below, so that coversInput still holds for the rest of the frame
  // that closes the advert.
  s.lastCoveredFrame = frame;
  // The press that asked for the advert must not also close it.
  if (s.coveredSince < 0) s.coveredSince = frame;
  // An advert first seen in frame 100 ignores the presses of that frame; a press in frame 101
  // closes it.
  if (frame == s.coveredSince || !engine::Input::exists()) return;
  const engine::Input& input = engine::Input::current();
  bool touched = false;
  // Only touches that begin in this frame count: a finger resting since before does not close the
  // advert.
  for (const engine::Touch& touch : input.touches())
    touched = touched || touch.phase == engine::TouchPhase::Began;
  if (input.anyKeyDown() || touched) net.dismiss();
}

bool AdsManager::coversInput() {
  const engine::AdvertNetwork& net = network();
  if (net.interstitialShowing() || net.videoShowing()) return true;
  return engine::World::exists() &&
         service().lastCoveredFrame == engine::World::current().time().frameCount();
}

void AdsManager::onOverlay(engine::Overlay& overlay) {
  if (service().registered.get() != this) return;
  // Only the house network's adverts are drawn here; with another network the overlay is left
  // untouched.
  if (const auto* house = dynamic_cast<const engine::HouseAdNetwork*>(service().network.get())) {
    HouseAdView::draw(overlay, *house);
  }
}

}  // namespace shell
