#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace shell {

// The main menu: its panels, the ways into the modes and the outside pages.
class mainmenuscript final : public engine::Behaviour {
 public:
  // The wait behind the loading overlay before a delayed panel or load.
  static constexpr float kLoadingDelay = 3.0f;
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  using Panel = engine::Ref<engine::GameObject>;
  Panel CommingSoonPanel;
  Panel shop;
  Panel coins;
  Panel SelectToPlayPanel;
  Panel slideteamselection;
  Panel panel2;
  Panel clubdetails;
  Panel Loading2;
  Panel SoonPanel;
  std::array<Panel, 4> winner;
  Panel Loading;

  // The screen size the menu was made for, kept awake, and the banner.
  void onStart() override;

  void CommingSoonPanelActive();
  void Close();
  void ShopPanel();
  void ShopClose();
  void CoinsPanel();
  void CoinClose();
  void SideSelection();
  void SelectToplay();
  void panel2Open();
  void Clubdetailsopen();
  void Trainingpanel();
  void Cricket();
  void loadcric();
  void Load2Ads();
  void Soon();
  // Winner1 … Winner4 are Winner(0) … Winner(3); win1 … win4 are win(0) … win(3).
  void Winner(int which);
  void win(int which);
  void LiveCricket();
  void LiveFootball();
  void LiveStreamingCricket();
  void LiveStreamingFootball();
  void RateUS();
  void Pool();
  void GirlShooting();
  void PoolGamers();
  void Privacy();
  void More() {}
};

}  // namespace shell
