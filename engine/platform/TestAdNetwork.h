#pragma once

#include <string>
#include <string_view>

#include "engine/platform/AdvertNetwork.h"

namespace engine {

// An advert network that does nothing on its own: loads finish, fail and close only when a test says
// so, and it counts every request, so tests can check what the ad service asked for and when.
class TestAdNetwork final : public AdvertNetwork {
 public:
  void initialize(std::string_view applicationId) override { applicationId_ = std::string(applicationId); }
  void loadInterstitial(std::string_view unitId) override;
  bool interstitialReady() const override { return interstitialReady_; }
  void showInterstitial() override;
  bool interstitialShowing() const override { return interstitialShowing_; }
  void loadBanner(std::string_view unitId) override { bannerUnit_ = std::string(unitId); }
  void showBanner() override;
  void hideBanner() override { bannerShowing_ = false; }
  bool bannerShowing() const override { return bannerShowing_; }
  void loadVideo(std::string_view unitId) override;
  bool videoReady() const override { return videoReady_; }
  void showVideo() override;
  bool videoShowing() const override { return videoShowing_; }
  void dismiss() override { closeInterstitial(); }

  // The test's hand on the network: the requested full-screen advert loads or fails, the one on screen
  // closes; the requested video loads or fails, the one on screen ends watched or cut short.
  void finishInterstitialLoad();
  void failInterstitialLoad();
  void closeInterstitial();
  void finishVideoLoad();
  void failVideoLoad();
  void closeVideo(bool completed);

  // What was asked of the network.
  int interstitialLoads() const { return interstitialLoads_; }
  int interstitialsShown() const { return interstitialsShown_; }
  int bannersShown() const { return bannersShown_; }
  int videoLoads() const { return videoLoads_; }
  int videosShown() const { return videosShown_; }
  bool interstitialLoading() const { return interstitialLoading_; }
  bool videoLoading() const { return videoLoading_; }
  const std::string& applicationId() const { return applicationId_; }
  const std::string& interstitialUnit() const { return interstitialUnit_; }
  const std::string& bannerUnit() const { return bannerUnit_; }
  const std::string& videoUnit() const { return videoUnit_; }

 private:
  std::string applicationId_;
  std::string interstitialUnit_;
  std::string bannerUnit_;
  std::string videoUnit_;
  bool interstitialLoading_ = false;
  bool interstitialReady_ = false;
  bool interstitialShowing_ = false;
  bool bannerShowing_ = false;
  bool videoLoading_ = false;
  bool videoReady_ = false;
  bool videoShowing_ = false;
  int interstitialLoads_ = 0;
  int interstitialsShown_ = 0;
  int bannersShown_ = 0;
  int videoLoads_ = 0;
  int videosShown_ = 0;
};

}  // namespace engine
