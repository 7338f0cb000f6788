#include "scenes/cricket/ChooserBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cricket/match/GameManager1.h"
#include "cricket/match/TeamChooser.h"
#include "cricket/match/TeamListPanel.h"
#include "cricket/match/TeamPanel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/Placement.h"
#include "engine/ui/ScreenBuilder.h"
#include "engine/ui/ScrollStrip.h"
#include "engine/ui/Text.h"
#include "scenes/cricket/CricketCast.h"
#include "scenes/cricket/SetUpPicturesBuilder.h"
#include "shell/SceneFlow.h"

namespace scenes::cricketmatch {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Vector2;
using menus::MenuScreen;

// Tiles big enough for a name to read on a small window; the strip of fourteen is wider than the
// screen, so it scrolls between arrow buttons at its ends. Six tiles fill the room between the arrows
// on a wide screen, and the arrows page by as many whole tiles as the room holds.
constexpr Vector2 kTile{184.0f, 250.0f};
constexpr float kTileGap = 10.0f;
constexpr int kTeams = 14;
constexpr Vector2 kArrowButton{64.0f, 120.0f};
constexpr float kArrowInset = 12.0f;
// Room at each end of the strip, so its first and last tiles stand clear of the arrow buttons; what
// of the strip runs past the room is hidden behind it.
constexpr float kStripEnd = kArrowButton.x + 2.0f * kArrowInset;
// The row of tiles sits on a shelf in the middle of the screen's lower part.
constexpr float kRowY = -40.0f;
constexpr float kShelfHeight = kTile.y + 40.0f;
constexpr Color kShelf{0.07f, 0.29f, 0.17f, 1.0f};
constexpr const char* kKeyHints = "ARROWS move  \u00B7  ENTER choose  \u00B7  ESC back";
constexpr float kHintsFromBottom = 84.0f;
// The two ways to play head their columns, with their pictures beneath.
constexpr Vector2 kModeButton{400.0f, 110.0f};
constexpr float kModeButtonsTop = 160.0f;
constexpr float kModeColumn = 310.0f;
constexpr Color kBackdrop{0.04f, 0.2f, 0.12f, 1.0f};

// The tile every team's tile is copied from: its jersey tinted with the team's colour over its name.
cricket::TeamPanel& tileTemplate(MenuScreen& s, engine::GameObject& strip) {
  const engine::Placement column{{0, 0}, {0, 1}, {0.5f, 0.5f}, {kTile.x * 0.5f, 0}, {kTile.x, 0}};
  engine::RectTransform& tile = engine::ScreenBuilder::element(strip, "Team tile", column);
  engine::RectTransform& face = s.fill(tile.gameObject(), "Face", kTileGap * 0.5f);
  engine::Image& look = s.panel(face, MenuScreen::kCard);
  auto& panel = tile.gameObject().addComponent<cricket::TeamPanel>();
  auto& button = tile.gameObject().addComponent<engine::Button>();
  button.setTargetGraphic(&look);
  engine::Image& jersey = s.picture(s.place(face.gameObject(), "Jersey", {0.5f, 1}, {0, -16}, {130, 130}),
                                    CricketCast::jerseyIcon());
  panel.setJerseyColor = &jersey;
  engine::Text& name = s.label(s.place(face.gameObject(), "Name", {0.5f, 0}, {0, 14}, {160, 76}), "", 26,
                               MenuScreen::kWhite, true, TextAnchor::UpperCenter);
  name.setWrap(true);
  panel.teamName = &name;
  return panel;
}

// Pages the strip by as many whole tiles as stand between the arrows: forwards for +1, back for -1.
void turnPage(engine::ScrollStrip& scroller, const engine::RectTransform& window,
              const engine::RectTransform& strip, int direction) {
  const float pixelsPerUnit =
      strip.sizeDelta().x > 0.0f ? strip.screenRect().width / strip.sizeDelta().x : 0.0f;
  if (pixelsPerUnit <= 0.0f) return;
  const float room = window.screenRect().width / pixelsPerUnit - 2.0f * kStripEnd;
  const float page = std::max(1.0f, std::floor(room / kTile.x)) * kTile.x;
  // The page the strip stands on, counting a strip moved off the pages (by the keys or a drag) as
  // the one it has reached.
  constexpr float kSlack = 0.01f;
  const float at = scroller.offset() / page;
  const float target =
      direction > 0 ? (std::floor(at + kSlack) + 1.0f) * page : (std::ceil(at - kSlack) - 1.0f) * page;
  scroller.scrollBy(target - scroller.offset());
}

// A line of the keys that work the screen, at its foot.
void keyHints(MenuScreen& s, engine::GameObject& screen) {
  s.label(s.place(screen, "Key hints", {0.5f, 0}, {0, kHintsFromBottom}, {900, 30}), kKeyHints, 19,
          MenuScreen::kSubtle);
}

engine::Button& modeButton(MenuScreen& s, engine::GameObject& parent, const char* name, const char* title,
                           const char* words, Color colour, float x, std::function<void()> action) {
  engine::Button& button =
      s.button(parent, name, "", colour, {0.5f, 1}, {x, -kModeButtonsTop}, kModeButton, std::move(action));
  s.label(s.place(button.gameObject(), "Title", {0.5f, 1}, {0, -12}, {360, 50}), title, 36,
          MenuScreen::kWhite, true);
  s.label(s.place(button.gameObject(), "Words", {0.5f, 0}, {0, 12}, {360, 40}), words, 20,
          MenuScreen::kWhite);
  return button;
}

}  // namespace

void buildChooser(CricketScene& scene) {
  MenuScreen& s = scene.screen;
  engine::GameObject& chooserObject = scene.world.createObject("TeamChooser");
  auto& chooser = chooserObject.addComponent<cricket::TeamChooser>();
  chooser.director = scene.director;
  scene.chooser = &chooser;
  const engine::Ref<cricket::TeamChooser> chooserRef(chooser);

  engine::RectTransform& teams = s.fill(s.canvas(), "Choose a team");
  s.panel(teams, kBackdrop, false);
  s.label(s.place(teams.gameObject(), "Title", {0.5f, 1}, {0, -70}, {900, 60}), "CHOOSE YOUR TEAM", 44,
          MenuScreen::kGold, true);
  s.label(s.place(teams.gameObject(), "Words", {0.5f, 1}, {0, -128}, {900, 36}),
          "You bat and chase the target; the other side bowls.", 22, MenuScreen::kSubtle);
  // How to bat, before the first ball: the timing is the whole game.
  s.label(s.place(teams.gameObject(), "How to bat", {0.5f, 1}, {0, -166}, {900, 32}),
          "Swing left or right (\u2190 \u2192) just as the ball reaches the bat.", 20, MenuScreen::kWhite);
  s.panel(engine::ScreenBuilder::element(
              teams.gameObject(), "Shelf",
              engine::Placement{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, kRowY}, {0, kShelfHeight}}),
          kShelf, false);
  engine::RectTransform& window = engine::ScreenBuilder::element(
      teams.gameObject(), "Tile window",
      engine::Placement{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, kRowY}, {0, kTile.y}});
  const float stripWidth = kTile.x * kTeams;
  engine::RectTransform& strip = engine::ScreenBuilder::element(
      window.gameObject(), "Tiles",
      engine::Placement::at({0, 0.5f}, {0, 0.5f}, {kStripEnd, 0}, {stripWidth, kTile.y}));
  auto& scroller = window.gameObject().addComponent<engine::ScrollStrip>();
  scroller.content = &strip;
  scroller.revealMargin = kStripEnd + kTile.x;
  auto& keys = teams.gameObject().addComponent<engine::KeyboardNavigator>();
  keys.ownControlsOnly = true;
  scroller.navigator = &keys;
  chooser.keys = &keys;
  scene.tileScroller = &scroller;
  auto& list = strip.gameObject().addComponent<cricket::TeamListPanel>();
  list.teamPanelTemplate = &tileTemplate(s, strip.gameObject());
  // The ends of the shelf, over the strip and under the arrows: a tile shows between the arrows or not at
  // all.
  for (const float side : {0.0f, 1.0f}) {
    s.panel(s.place(teams.gameObject(), side == 0.0f ? "Shelf's left end" : "Shelf's right end", {side, 0.5f},
                    {0, kRowY}, {kStripEnd, kShelfHeight}),
            kShelf, false);
  }
  const engine::Ref<engine::ScrollStrip> scrollerRef(scroller);
  const engine::Ref<engine::RectTransform> windowRef(window);
  const engine::Ref<engine::RectTransform> stripRef(strip);
  auto pageBy = [scrollerRef, windowRef, stripRef](int direction) {
    return [scrollerRef, windowRef, stripRef, direction] {
      if (scrollerRef && windowRef && stripRef) turnPage(*scrollerRef, *windowRef, *stripRef, direction);
    };
  };
  s.button(teams.gameObject(), "Earlier teams", "<", MenuScreen::kBlue, {0, 0.5f}, {kArrowInset, kRowY},
           kArrowButton, pageBy(-1), 44);
  s.button(teams.gameObject(), "Later teams", ">", MenuScreen::kBlue, {1, 0.5f}, {-kArrowInset, kRowY},
           kArrowButton, pageBy(+1), 44);
  keyHints(s, teams.gameObject());
  chooser.tiles = &list;
  chooser.teamChoice = &teams.gameObject();
  engine::Button& home = s.button(
      teams.gameObject(), "Home", "HOME", MenuScreen::kBlue, {1, 1}, {-24, -24}, {150, 56},
      [] { shell::SceneFlow::load(shell::SceneFlow::kMainMenu); }, 24);
  scene.home = &home;
  // Nothing is paused while the player chooses: Escape steps back, here to the menu.
  const engine::Ref<engine::Button> homeRef(home);
  keys.onBack.subscribe(keys, [homeRef] {
    if (homeRef) engine::KeyboardNavigator::press(*homeRef);
  });

  engine::RectTransform& modes = s.fill(s.canvas(), "Choose how to play");
  s.panel(modes, kBackdrop, false);
  s.label(s.place(modes.gameObject(), "Title", {0.5f, 1}, {0, -36}, {900, 40}), "PLAY AS", 26,
          MenuScreen::kSubtle, true);
  chooser.chosenTeamName = &s.label(s.place(modes.gameObject(), "Team", {0.5f, 1}, {0, -74}, {900, 64}), "",
                                    52, MenuScreen::kGold, true);
  scene.singleMatch =
      &modeButton(s, modes.gameObject(), "Single match", "SINGLE MATCH", "One chase against a random side",
                  MenuScreen::kGreen, -kModeColumn, [chooserRef] {
                    if (chooserRef) chooserRef->PlaySingleMatch();
                  });
  scene.tournamentButton =
      &modeButton(s, modes.gameObject(), "Tournament", "TOURNAMENT", "Pools, knock-outs and the cup",
                  MenuScreen::kOrange, kModeColumn, [chooserRef] {
                    if (chooserRef) chooserRef->PlayTournament();
                  });
  s.button(
      modes.gameObject(), "Back", "BACK", MenuScreen::kGrey, {1, 1}, {-24, -24}, {150, 56},
      [chooserRef] {
        if (chooserRef) chooserRef->BackToTeams();
      },
      24);
  buildSetUpPictures(scene, modes.gameObject());
  keyHints(s, modes.gameObject());
  // The keys and the pad work the choice as the mouse does; Escape goes back to the teams.
  auto& modeKeys = modes.gameObject().addComponent<engine::KeyboardNavigator>();
  modeKeys.ownControlsOnly = true;
  modeKeys.preferred = {scene.singleMatch.get(), scene.tournamentButton.get()};
  modeKeys.onBack.subscribe(modeKeys, [chooserRef] {
    if (chooserRef) chooserRef->BackToTeams();
  });
  modes.gameObject().setActive(false);
  chooser.modeChoice = &modes.gameObject();
}

}  // namespace scenes::cricketmatch
