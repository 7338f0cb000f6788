/*
 * Lays out the match's menu pieces on one canvas and ties them to the director and pause script it
 * is handed. A click on the pause button goes through a component on that button, which holds
 * both. In the tournament a badge joins it, and its stage text is read from static state in
 * SelectTeamManager, so that state has to be set before the build.
 */
#include "scenes/football/MatchMenus.h"

#include <string>

#include "art/menu/HudIcons.h"
#include "engine/core/Trace.h"
#include "engine/ui/Canvas.h"
#include "football/match/CoreGame.h"
#include "football/menus/MatchPauseButton.h"
#include "football/menus/NationalKits.h"
#include "football/menus/SelectTeamManager.h"
#include "scenes/menus/MenuScreen.h"
#include "shell/PauseScript.h"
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
constexpr Vector2 kKeyTab{52.0f, 22.0f};
constexpr const char* kPauseKeyName = "ESC";
constexpr float kFromEdge = 16.0f;
constexpr Vector2 kBadgeSize{250.0f, 64.0f};
constexpr Vector2 kBadgeShield{44.0f, 52.0f};

// The one pause button, in the top right corner with its key written under it.
void pauseButton(MenuScreen& s, football::CoreGame& director, shell::PauseScript& pause) {
  // Made with no action, because the component its click calls is added to the button's own object
  // just below.
  engine::Button& button = s.button(s.canvas(), "Pause", "", MenuScreen::kInk, {1.0f, 1.0f},
                                    {-kFromEdge, -kFromEdge}, kRoundButton, {});
  auto& pauses = button.gameObject().addComponent<football::MatchPauseButton>();
  pauses.pauseScript = &pause;
  pauses.coreGame = &director;
  // The click handler tests this reference each time, so a click does nothing once the component
  // is gone.
  const engine::Ref<football::MatchPauseButton> pausesRef(pauses);
  button.onClick.subscribe([pausesRef] {
    if (pausesRef) pausesRef->OnClick();
  });
  s.picture(s.place(button.gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, kIconSize), art::HudIcons::pause());
  // On a dark tab of its own: under the corner lies the crowd, as light as the letters.
  engine::RectTransform& tab =
      s.place(button.gameObject(), "Key", {0.5f, 0.0f}, {0, -kKeyTab.y - 4}, kKeyTab);
  // The tab is only decoration, so it must not catch pointer hits.
  s.panel(tab, MenuScreen::kInk).setRaycastTarget(false);
  s.label(s.fill(tab.gameObject(), "Key name"), kPauseKeyName, 16, MenuScreen::kWhite, true);
}

void stageBadge(MenuScreen& s) {
  // The offset from the top is 16 + 60 + 34 = 110; the 34 leaves room for the key tab, which takes
  // 22 + 4 = 26 under the button.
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

// Run it once the director and the team names are in the scene, as both are read here a single
// time; with no director the pause button is left out, but the badge can still appear.
void buildMatchMenus(MatchScene& scene, shell::PauseScript& pause) {
  MenuScreen s(scene.world);
  s.canvas().getComponent<engine::Canvas>()->setSortOrder(kSortOrder);
  if (football::CoreGame* director = scene.director.get()) pauseButton(s, *director, pause);

  if (shell::Tournament_Manager::Tournament) {
    stageBadge(s);
    engine::trace::event("competition", {{"stage", SelectTeamManager::stageName(SelectTeamManager::myIndex)},
                                         {"opponent", scene.visitTeam},
                                         {"myIndex", SelectTeamManager::myIndex}});
  }
}

}  // namespace scenes::match
