/*
 * Moves full-screen and video adverts through loading, ready and showing by plain flags. Load and
 * show calls start a step, and the test's calls end it, doing nothing when no such step is under
 * way. Flags change before the listener is told, so a callback that asks for the next advert sees
 * the new state.
 */
#include "engine/platform/TestAdNetwork.h"

namespace engine {

void TestAdNetwork::loadInterstitial(std::string_view unitId) {
  interstitialUnit_ = std::string(unitId);
  interstitialLoading_ = true;
  // Repeated requests each count, but one finish or failure answers them all.
  ++interstitialLoads_;
}

void TestAdNetwork::showInterstitial() {
  // Showing uses up the loaded advert, so a second show needs another finished load; a call that
  // shows nothing is not counted.
  if (!interstitialReady_) return;
  interstitialReady_ = false;
  interstitialShowing_ = true;
  ++interstitialsShown_;
}

void TestAdNetwork::showBanner() {
  if (bannerUnit_.empty()) return;
  bannerShowing_ = true;
  ++bannersShown_;
}

void TestAdNetwork::loadVideo(std::string_view unitId) {
  videoUnit_ = std::string(unitId);
  videoLoading_ = true;
  ++videoLoads_;
}

void TestAdNetwork::showVideo() {
  if (!videoReady_) return;
  videoReady_ = false;
  videoShowing_ = true;
  ++videosShown_;
}

void TestAdNetwork::finishInterstitialLoad() {
  if (!interstitialLoading_) return;
  interstitialLoading_ = false;
  interstitialReady_ = true;
  report(listener().interstitialLoaded);
}

void TestAdNetwork::failInterstitialLoad() {
  if (!interstitialLoading_) return;
  interstitialLoading_ = false;
  report(listener().interstitialFailed);
}

void TestAdNetwork::closeInterstitial() {
  if (!interstitialShowing_) return;
  interstitialShowing_ = false;
  report(listener().interstitialClosed);
}

void TestAdNetwork::finishVideoLoad() {
  if (!videoLoading_) return;
  videoLoading_ = false;
  videoReady_ = true;
  report(listener().videoLoaded);
}

void TestAdNetwork::failVideoLoad() {
  if (!videoLoading_) return;
  videoLoading_ = false;
  report(listener().videoFailed);
}

void TestAdNetwork::closeVideo(bool completed) {
  if (!videoShowing_) return;
  videoShowing_ = false;
  report(listener().videoClosed, completed);
}

}  // namespace engine
