/*
 * Builds the shoot-out's canvas and wires it to two users: the match logic gets the score, round,
 * level and result texts, the circles and the result panel, while ShootOutViews gets the hints and
 * panels it shows and hides. Placement goes through element(), by anchor, pivot, offset and size.
 * The order in build() matters: later children lie over earlier ones, and resultPanel() must have
 * set logic.panelResult before the views copy it. The slider and the restart button reach the
 * match through a Ref that they test at the moment of the call.
 */
#include "scenes/penalty/ShootOutHud.h"

#include <memory>
#include <string>
#include <vector>

#include "art/textures/PanelSprite.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/Placement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenBuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyle.h"
#include "football/menus/FriendlyMatch.h"
#include "penalty/SimpleMatchLogic.h"
#include "scenes/menus/MenuScreen.h"
#include "scenes/penalty/PenaltyScreen.h"
#include "scenes/penalty/ShootOutViews.h"
#include "shell/MenuAutoplay.h"
#include "shell/SceneTable.h"

namespace scenes::shootout {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kPanel = PenaltyScreen::kPanel;
constexpr Color kWhite = PenaltyScreen::kWhite;
constexpr Color kSubtle = PenaltyScreen::kSubtle;
constexpr Color kGold{0.99f, 0.80f, 0.24f};
constexpr Color kPlayerColour{0.22f, 0.45f, 0.95f};
constexpr Color kComputerColour{0.90f, 0.22f, 0.24f};

// The height also places the hints, which hang a margin below the board: see hints().
constexpr Vector2 kBoardSize{600.0f, 96.0f};
constexpr float kCircleSize = 22.0f;
// Measured from centre to centre, so circles 22 wide stand 8 apart.
constexpr float kCircleSpacing = 30.0f;
constexpr Vector2 kSliderSize{260.0f, 26.0f};
// The level's panel, which keeps its caption, track and number off the busy pitch, and where the track
// and its caption lie in it.
constexpr Vector2 kLevelPanelSize{326.0f, 76.0f};
// From the panel's lower left corner. Across, 14 + 260 of track + 10 of gap + 30 of level number
// makes 314 of the panel's 326; upward, 12 + 26 of track + 6 of gap + 24 of caption makes 68 of
// its 76. A change to one of these sizes has to keep both sums inside the panel.
constexpr Vector2 kSliderInPanel{14.0f, 12.0f};
constexpr Color kTrack{0.20f, 0.25f, 0.38f};
// The slider's stops: levels 0 to 3 of the computer shooter.
constexpr float kTopLevel = 3.0f;
constexpr Vector2 kResultSize{560.0f, 300.0f};
// Two of these stand side by side, 12 to either side of the result panel's middle: 2 x 232 = 464
// of its 560.
constexpr Vector2 kResultButton{220.0f, 62.0f};
constexpr float kMargin = PenaltyScreen::kMargin;

// Seconds of real time the autoplayer looks at the result before it goes home.
constexpr double kResultLook = 3.0;
constexpr float kHintWidth = 680.0f;
constexpr const char* kKickingHint = "SWIPE UP TO SHOOT  -  KEEP SWIPING TO BEND THE BALL";
constexpr const char* kKeepingHint = "HOLD ON THE LEFT OR RIGHT TO MOVE YOUR KEEPER";
const std::vector<std::string> kKeepingKeys = {"KEYS", "HOLD \u25C0 OR \u25B6", "OR A / D"};

// What the builders below share. It is a local of build() and gone when that returns, so a
// callback must copy what it needs out of it and never capture it by reference.
struct Hud {
  engine::World& world;
  std::shared_ptr<engine::Sprite> panel = art::PanelSprite::make(14);
  std::shared_ptr<engine::Sprite> round = art::PanelSprite::make(32);
};

// The anchor is a point of the parent and the pivot a point of the element, both as shares from
// the lower left; the position is the offset from one to the other, with y upward. Anchor and
// pivot {0.5, 1} with {0, -kMargin} thus hang the scoreboard a margin below the middle of the top
// edge.
engine::RectTransform& element(Hud&, engine::GameObject& parent, const std::string& name, Vector2 anchor,
                               Vector2 pivot, Vector2 position, Vector2 size) {
  return engine::ScreenBuilder::element(parent, name, engine::Placement::at(anchor, pivot, position, size));
}

engine::Image& image(engine::RectTransform& rect, const std::shared_ptr<engine::Sprite>& sprite,
                     Color colour) {
  return engine::ScreenBuilder::panel(rect, sprite, colour);
}

engine::Text& label(engine::RectTransform& rect, const std::string& words, int size, Color colour,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
  return engine::ScreenBuilder::label(rect, words, engine::TextStyle{size, colour, true, alignment, false});
}

engine::Button& button(Hud& h, engine::GameObject& parent, const std::string& name, Vector2 anchor,
                       Vector2 pivot, Vector2 position, Vector2 size, Color colour,
                       const std::string& caption, int textSize) {
  return engine::ScreenBuilder::button(
      parent, name, engine::Placement::at(anchor, pivot, position, size), h.panel, colour, caption,
      engine::TextStyle{textSize, kWhite, true, engine::TextAnchor::MiddleCenter, false});
}

// One side of the scoreboard: its name over a row of result circles.
void side(Hud& h, engine::GameObject& board, bool player, penalty::SimpleMatchLogic& logic) {
  // Points from the board's middle to this side's outer edge, -1 for the player on the left and 1
  // for the computer on the right, so that multiplying by -direction moves inward from either
  // edge.
  const float direction = player ? -1.0f : 1.0f;
  const Vector2 anchor{player ? 0.0f : 1.0f, 0.5f};
  engine::RectTransform& name =
      element(h, board, player ? "You" : "Computer", anchor, {player ? 0.0f : 1.0f, 0.0f},
              {-direction * 24.0f, 2.0f}, {170.0f, 34.0f});
  label(name, player ? "YOU" : "CPU", 26, player ? kPlayerColour : kComputerColour,
        player ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight);
  // Entries are appended in round order, so entry i is the circle of round i + 1. Building twice
  // onto the same logic would append a second set.
  auto& circles = player ? logic.mycircles : logic.EnemyCircles;
  // Both rows read from the first round on the left to the last on the right.
  for (int i = 0; i < logic.maxTurn; ++i) {
    // The x offset counts inward from the side's own edge, so the computer's row has to be counted
    // backwards to read left to right. With a maxTurn of 5 its round 1 is 4 places in, at -(24 +
    // 11 + 4 x 30) = -155 from the right edge, and its round 5 is at -35; the player's round 1 is
    // at 35 from the left. maxTurn must have its final value before this runs.
    const int fromEdge = player ? i : logic.maxTurn - 1 - i;
    const float x = -direction * (24.0f + kCircleSize / 2.0f + static_cast<float>(fromEdge) * kCircleSpacing);
    // The pivot is the circle's top, 4 below the board's middle line, while the name above has its
    // bottom 2 over that line, so the two rows don't touch.
    engine::RectTransform& circle = element(h, board, "Circle " + std::to_string(i + 1), anchor, {0.5f, 1.0f},
                                            {x, -4.0f}, {kCircleSize, kCircleSize});
    image(circle, h.round, kWhite);
    circles.emplace_back(&circle.gameObject());
  }
}

// The starting texts, 0 to 0 in round 1, are what the player sees until the logic first writes to
// them.
void scoreboard(Hud& h, engine::GameObject& canvas, penalty::SimpleMatchLogic& logic) {
  engine::RectTransform& board =
      element(h, canvas, "Scoreboard", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kMargin}, kBoardSize);
  image(board, h.panel, kPanel);
  side(h, board.gameObject(), true, logic);
  side(h, board.gameObject(), false, logic);
  // The pivot is the right edge, 22 left of the middle, and the text is right-aligned, so a second
  // digit grows away from the dash. The computer's number mirrors this, and the dash, 40 wide,
  // ends 2 short of both.
  engine::RectTransform& mine =
      element(h, board.gameObject(), "My goals", {0.5f, 0.5f}, {1.0f, 0.5f}, {-22.0f, 8.0f}, {80.0f, 56.0f});
  logic.textCountGoalMe = &label(mine, "0", 48, kWhite, engine::TextAnchor::MiddleRight);
  engine::RectTransform& dash =
      element(h, board.gameObject(), "Dash", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 8.0f}, {40.0f, 56.0f});
  label(dash, "-", 44, kSubtle);
  engine::RectTransform& theirs = element(h, board.gameObject(), "Computer goals", {0.5f, 0.5f}, {0.0f, 0.5f},
                                          {22.0f, 8.0f}, {80.0f, 56.0f});
  logic.textCountGoalAI = &label(theirs, "0", 48, kWhite, engine::TextAnchor::MiddleLeft);
  // The title ends 4 right of the middle and the number starts at 10, so the pair reads as one
  // line while the number can change without moving the title.
  engine::RectTransform& roundTitle = element(h, board.gameObject(), "Round title", {0.5f, 0.0f},
                                              {1.0f, 0.0f}, {4.0f, 8.0f}, {100.0f, 22.0f});
  label(roundTitle, "ROUND", 18, kSubtle, engine::TextAnchor::MiddleRight);
  engine::RectTransform& round =
      element(h, board.gameObject(), "Round", {0.5f, 0.0f}, {0.0f, 0.0f}, {10.0f, 8.0f}, {40.0f, 22.0f});
  logic.textCountTurn = &label(round, "1", 18, kGold, engine::TextAnchor::MiddleLeft);
}

// The computer shooter's level, above where the advert banner may lie; Tab picks it for the keys, which
// then step it a level at a time while the kick and the keeper wait.
engine::GameObject& levelPanel(Hud& h, engine::GameObject& canvas, penalty::SimpleMatchLogic& logic) {
  engine::RectTransform& panel = element(h, canvas, "Level panel", {1.0f, 0.0f}, {1.0f, 0.0f},
                                         {-kMargin, menus::MenuScreen::kBannerClearance}, kLevelPanelSize);
  image(panel, h.panel, kPanel);
  engine::RectTransform& rect = element(h, panel.gameObject(), "Shooter level", {0.0f, 0.0f}, {0.0f, 0.0f},
                                        kSliderInPanel, kSliderSize);
  // The whole track takes a press, which moves the knob there, as on any slider.
  image(rect, h.panel, kTrack).setRaycastTarget(true);
  // Reaches from 4 to 242 along the 260 of the track: its centre is 130 - 7 = 123 and half its
  // width is 119.
  engine::RectTransform& fillArea = element(h, rect.gameObject(), "Fill Area", {0.5f, 0.5f}, {0.5f, 0.5f},
                                            {-7.0f, 0.0f}, {kSliderSize.x - 22.0f, 12.0f});
  engine::RectTransform& fill =
      element(h, fillArea.gameObject(), "Fill", {0, 0}, {0.5f, 0.5f}, {0, 0}, {8, 0});
  // Anchored over the full height of its area, so the y of its size is added to that height: 0
  // gives the fill the area's own 12, and the knob's 8 below lets it stand out above and under the
  // track.
  fill.setAnchors({0, 0}, {0, 1});
  image(fill, h.panel, kGold);
  // Narrower than the track by 28, the knob's width. The knob's centre therefore runs from 14 to
  // 246, and at either end stop its edge meets the end of the track instead of passing it.
  engine::RectTransform& handleArea = element(h, rect.gameObject(), "Handle Area", {0.5f, 0.5f}, {0.5f, 0.5f},
                                              {0, 0}, {kSliderSize.x - 28.0f, kSliderSize.y});
  engine::RectTransform& handle =
      element(h, handleArea.gameObject(), "Handle", {0, 0}, {0.5f, 0.5f}, {0, 0}, {28, 8});
  handle.setAnchors({0, 0}, {0, 1});
  engine::Image& knob = image(handle, h.round, kWhite);
  knob.setRaycastTarget(true);
  auto& slider = rect.gameObject().addComponent<engine::Slider>();
  slider.setFillRect(&fill);
  slider.setHandleRect(&handle);
  slider.setTargetGraphic(&knob);
  // One stop per level, so a key press or a drag lands on a level, never between two.
  slider.setMinValue(0.0f);
  slider.setMaxValue(kTopLevel);
  slider.setWholeNumbers(true);
  // Set without a notification, so building the screen does not change the shooter's level; the
  // number below starts at the matching 0.
  slider.setValueWithoutNotify(0.0f);
  engine::Ref<penalty::SimpleMatchLogic> match = &logic;
  // The logic takes the level as a share from 0 to 1, so stops 0, 1, 2 and 3 arrive as 0, 0.33,
  // 0.67 and 1. The Ref is tested because the slider may outlast the match logic.
  slider.onValueChanged.subscribe([match](float value) {
    if (penalty::SimpleMatchLogic* m = match.get()) m->OnChange_ShootAILevel(value / kTopLevel);
  });
  auto& keys = rect.gameObject().addComponent<engine::KeyboardNavigator>();
  // While this navigator holds the keys, ShotKeys neither steers its aim nor bends a ball in
  // flight, so the same arrows cannot do both jobs at once.
  keys.ownControlsOnly = true;
  keys.arrowsMoveFocus = false;
  engine::RectTransform& caption = element(h, rect.gameObject(), "Caption", {0.0f, 1.0f}, {0.0f, 0.0f},
                                           {4.0f, 6.0f}, {kSliderSize.x + 40.0f, 24.0f});
  label(caption, "CPU SHOOTER LEVEL  (TAB)", 18, kWhite, engine::TextAnchor::LowerLeft);
  engine::RectTransform& level =
      element(h, rect.gameObject(), "Level", {1.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 0.0f}, {30.0f, 30.0f});
  logic.textLevelShootAI = &label(level, "0", 26, kGold, engine::TextAnchor::MiddleLeft);
  return panel.gameObject();
}

// Both hints get the same offset, a margin, the board's height and another margin, because they
// take turns in one place: ShootOutViews::showHint turns one on and the other off.
void hints(Hud& h, engine::GameObject& canvas, ShootOutViews& views) {
  for (const bool kicking : {true, false}) {
    engine::GameObject& hint = PenaltyScreen::hint(
        canvas, kicking ? "Kicking hint" : "Keeping hint", kMargin * 2.0f + kBoardSize.y, kHintWidth, h.panel,
        kicking ? kKickingHint : kKeepingHint, kicking ? PenaltyScreen::kShotKeys : kKeepingKeys);
    (kicking ? views.kickingHint : views.keepingHint) = &hint;
  }
}

void resultPanel(Hud& h, engine::GameObject& canvas, penalty::SimpleMatchLogic& logic) {
  engine::RectTransform& panel =
      element(h, canvas, "Result panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 20.0f}, kResultSize);
  image(panel, h.panel, kPanel);
  // The three texts hang from the panel's top and the buttons stand on its bottom. The reward line
  // ends at 158 + 36 = 194 and the buttons begin at 300 - 30 - 62 = 208, which leaves 14 between
  // them.
  engine::RectTransform& title = element(h, panel.gameObject(), "Title", {0.5f, 1.0f}, {0.5f, 1.0f},
                                         {0.0f, -28.0f}, {kResultSize.x, 40.0f});
  label(title, "FULL TIME", 24, kSubtle);
  engine::RectTransform& result = element(h, panel.gameObject(), "Result", {0.5f, 1.0f}, {0.5f, 1.0f},
                                          {0.0f, -80.0f}, {kResultSize.x, 80.0f});
  // Empty until the match logic writes the outcome, as is the reward below.
  logic.textResult = &label(result, "", 64, kGold);
  engine::RectTransform& reward = element(h, panel.gameObject(), "Reward", {0.5f, 1.0f}, {0.5f, 1.0f},
                                          {0.0f, -158.0f}, {kResultSize.x, 36.0f});
  logic.textReward = &label(reward, "", 28, kWhite);
  auto& friendly = panel.gameObject().addComponent<football::FriendlyMatch>();
  engine::Button& again = button(h, panel.gameObject(), "Play again", {0.5f, 0.0f}, {1.0f, 0.0f},
                                 {-12.0f, 30.0f}, kResultButton, PenaltyScreen::kGreen, "PLAY AGAIN", 26);
  engine::Ref<penalty::SimpleMatchLogic> match = &logic;
  engine::Ref<football::FriendlyMatch> counters = &friendly;
  // A new match: its counters are cleared first, so the restart finds no finished match to pay again.
  again.onClick.subscribe([match, counters] {
    if (football::FriendlyMatch* f = counters.get()) f->ResetValues();
    if (penalty::SimpleMatchLogic* m = match.get()) m->OnClick_RestartGame();
  });
  // A copy of the address, since the Hud itself is gone by the time the button is pressed.
  engine::World* world = &h.world;
  engine::Button& home = button(h, panel.gameObject(), "Home", {0.5f, 0.0f}, {0.0f, 0.0f}, {12.0f, 30.0f},
                                kResultButton, PenaltyScreen::kBlue, "HOME", 26);
  home.onClick.subscribe([world] { world->loadScene(shell::SceneTable::MainMenu.name); });
  if (engine::launchOptions().autoplay) {
    // At the result the autoplayer goes home to the menu, as a player would.
    auto& leave = h.world.createObject("Autoplay goes home").addComponent<shell::MenuAutoplay>();
    leave.script.push_back({kResultLook, &home, {}, {}});
  }
  // The result's keys work its two buttons, PLAY AGAIN first.
  auto& keys = panel.gameObject().addComponent<engine::KeyboardNavigator>();
  keys.ownControlsOnly = true;
  keys.preferred = {&again, &home};
  logic.panelResult = &panel.gameObject();
  // Starts hidden, and must: ShootOutViews::onLateFrame takes an active result panel to mean that
  // the match is over, and would put away the hints and the level slider. It is turned off last,
  // once its children and components are in place.
  panel.gameObject().setActive(false);
}

}  // namespace

void ShootOutHud::build(ShootOutScene& scene) {
  Hud h{scene.world};
  engine::GameObject& canvasObject = PenaltyScreen::canvas(scene.world, "Screen");
  penalty::SimpleMatchLogic* logic = scene.logic.get();
  // Without the match logic there is nothing to show, and the canvas stays empty.
  if (!logic) return;
  scoreboard(h, canvasObject, *logic);
  ShootOutViews* views = scene.views ? scene.views->getComponent<ShootOutViews>() : nullptr;
  if (views) hints(h, canvasObject, *views);
  engine::GameObject& level = levelPanel(h, canvasObject, *logic);
  resultPanel(h, canvasObject, *logic);
  // Last, so that the paused game's card lies over the result too.
  PenaltyScreen::cornerButtons(canvasObject, h.panel);
  // The views are optional. Without them the screen still works from the logic, but nothing here
  // hides the level panel under the result.
  if (views) {
    views->resultPanel = logic->panelResult;
    views->levelPanel = &level;
  }
}

}  // namespace scenes::shootout
