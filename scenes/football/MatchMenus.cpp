#include "scenes/football/MatchMenus.h"

#include <string>

#include "art/menu/HudIcons.h"
#include "engine/core/Trace.h"
#include "engine/ui/ButtonShortcut.h"
#include "engine/ui/Canvas.h"
#include "football/menus/HomeButtonHUD.h"
#include "football/menus/NationalKits.h"
#include "football/menus/PauseResumeHUD.h"
#include "football/menus/SelectTeamManager.h"
#include "scenes/menus/MenuScreen.h"
#include "shell/PreferenceKeys.h"
#include "shell/Tournament_Manager.h"

namespace scenes::match {

namespace {

using engine::Vector2;
using football::SelectTeamManager;
using menus::MenuScreen;

// Over the match screen, under the pause menu.
constexpr int kSortOrder = 5;
constexpr Vector2 kRoundButton{60.0f, 60.0f};
constexpr Vector2 kIconSize{40.0f, 40.0f};
constexpr float kFromEdge = 16.0f;
constexpr float kButtonGap = 12.0f;
constexpr Vector2 kBadgeSize{250.0f, 64.0f};
constexpr Vector2 kBadgeShield{44.0f, 52.0f};

// A round button with an icon and the key that presses it written under it.
engine::Button& iconButton(MenuScreen& s, const std::string& name, float fromRight, engine::Color colour,
                           const std::shared_ptr<engine::Sprite>& icon, const std::string& key,
                           std::function<void()> press) {
  engine::Button& button = s.button(s.canvas(), name, "", colour, {1.0f, 1.0f}, {-fromRight, -kFromEdge},
                                    kRoundButton, std::move(press));
  s.picture(s.place(button.gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, kIconSize), icon);
  s.label(s.place(button.gameObject(), "Key", {0.5f, 0.0f}, {0, -22}, {80, 20}), key, 16, MenuScreen::kWhite,
          true);
  auto& shortcut = button.gameObject().addComponent<engine::ButtonShortcut>();
  shortcut.button = &button;
  return button;
}

void stageBadge(MenuScreen& s) {
  engine::RectTransform& badge = s.place(s.canvas(), "Stage badge", {1.0f, 1.0f},
                                         {-kFromEdge, -kFromEdge - kRoundButton.y - 34}, kBadgeSize);
  s.panel(badge, MenuScreen::kCard).setRaycastTarget(false);
  engine::Image& shield =
      s.picture(s.place(badge.gameObject(), "Opponent", {0.0f, 0.5f}, {10, 0}, kBadgeShield), nullptr);
  // The match's selector: its image shows the opponent, it keeps the opponent stored and names the stage.
  auto& selector = shield.gameObject().addComponent<SelectTeamManager>();
  selector.localOrVisiting_PlayerSetting = shell::PreferenceKeys::Visit;
  selector.shields = football::NationalKits::shields();
  selector.Matchname = &s.label(s.place(badge.gameObject(), "Stage", {1.0f, 0.5f}, {-10, 0}, {180, 50}),
                                SelectTeamManager::stageName(SelectTeamManager::myIndex), 20,
                                MenuScreen::kGold, true, engine::TextAnchor::MiddleRight);
}

}  // namespace

void buildMatchMenus(MatchScene& scene) {
  MenuScreen s(scene.world);
  s.canvas().getComponent<engine::Canvas>()->setSortOrder(kSortOrder);

  engine::Button& pause = iconButton(s, "PauseResume", kFromEdge + kRoundButton.x + kButtonGap,
                                     MenuScreen::kInk, art::HudIcons::pause(), "SPACE", {});
  auto& pauseResume = pause.gameObject().addComponent<football::PauseResumeHUD>();
  pauseResume.pauseSprite = art::HudIcons::pause();
  pauseResume.continueSprite = art::HudIcons::play();
  const engine::Ref<football::PauseResumeHUD> pauseRef(pauseResume);
  pause.onClick.subscribe([pauseRef] {
    if (pauseRef) pauseRef->OnClick();
  });
  pause.gameObject().getComponent<engine::ButtonShortcut>()->keys = {engine::KeyCode::Space};

  engine::Button& home = iconButton(s, "Home", kFromEdge, MenuScreen::kBlue, art::HudIcons::home(), "H", {});
  auto& goHome = home.gameObject().addComponent<football::HomeButtonHUD>();
  const engine::Ref<football::HomeButtonHUD> homeRef(goHome);
  home.onClick.subscribe([homeRef] {
    if (homeRef) homeRef->OnClick();
  });
  home.gameObject().getComponent<engine::ButtonShortcut>()->keys = {engine::KeyCode::H};

  if (shell::Tournament_Manager::Tournament) {
    stageBadge(s);
    engine::trace::event("competition", {{"stage", SelectTeamManager::stageName(SelectTeamManager::myIndex)},
                                         {"opponent", scene.visitTeam},
                                         {"myIndex", SelectTeamManager::myIndex}});
  }
}

}  // namespace scenes::match
