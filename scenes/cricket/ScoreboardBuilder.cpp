/*
 * Builds what the player sees during play and stores each changing text or switchable object in
 * the director's `uiInfo`, through which the match updates it. Fixed titles are created and then
 * forgotten. The strip holds three blocks placed by hand-set offsets, so a change to one width has
 * to be carried through to its neighbours. The swing buttons call the director directly, and the
 * delivery caption has a component of its own that refers to the director. The director must exist
 * before this runs, and so must the batters' figures if their runs are to show overhead;
 * `buildPanels` comes later, as it mirrors texts made here.
 */
#include "scenes/cricket/ScoreboardBuilder.h"

#include <string>

#include <fmt/format.h>

#include "cricket/match/DeliveryCaption.h"
#include "cricket/match/FitsAcross.h"
#include "cricket/match/GameManager1.h"
#include "cricket/match/ShadowTextMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scenes::cricketmatch {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Vector2;
using menus::MenuScreen;

// The scoreboard: a strip along the top in three blocks (the batting side, the batters and bowler, the
// chase), on the 1280 x 720 design screen, right of the pause buttons; shrunk on a squarer window to stay
// clear of them.
constexpr float kStripHeight = 84.0f;
constexpr float kStripInset = 10.0f;
// Left edge of the strip on the design screen: 1280 - 236 - 10 leaves it 1034 wide. The blocks
// fill 8 to 308, 316 to 646 and 654 to 1026, with gaps of 8 between them and at both ends.
constexpr float kStripLeft = 236.0f;
constexpr Color kStrip{0.05f, 0.09f, 0.2f, 0.9f};
constexpr Color kBlock{0.11f, 0.17f, 0.33f, 0.95f};
constexpr Color kBallSlot{0.2f, 0.27f, 0.45f};
constexpr int kBigSize = 40;
constexpr int kTextSize = 20;
constexpr int kSmallSize = 15;

// The swing buttons in the bottom corners, with the key that swings beside each.
constexpr Vector2 kSwingButton{230.0f, 118.0f};
// Distance from the screen's edges; the right button uses the same margin with x negated.
constexpr Vector2 kSwingMargin{36.0f, 36.0f};
constexpr Color kSwingColour{0.93f, 0.45f, 0.12f};
constexpr int kSwingTextSize = 30;

// A stroke's runs, large in the middle of the field, and the "out" banner.
constexpr int kRunsSize = 150;
constexpr Color kRunsColour{1.0f, 0.84f, 0.2f};
constexpr Vector2 kOutBanner{520.0f, 130.0f};
constexpr Color kOutColour{0.82f, 0.12f, 0.16f, 0.95f};

// The name of the delivery on its way, under the scoreboard.
constexpr Vector2 kCaptionPlate{380.0f, 46.0f};
constexpr Color kCaptionColour{0.05f, 0.09f, 0.2f, 0.8f};

// The batters' runs in the world, over their heads, in the figures' own (scaled) units.
constexpr engine::Vector3 kOverHead{0.0f, 1.8f, 0.0f};
constexpr float kWorldTextSize = 0.11f;

// Places a label and returns a reference to it, ready to be stored in a `UIInfo` field. Callers
// drop the result for words that do not change.
engine::Ref<engine::Text> text(MenuScreen& s, engine::GameObject& parent, const char* name, Vector2 anchor,
                               Vector2 position, Vector2 size, const std::string& words, int fontSize,
                               Color colour, bool bold, TextAnchor alignment) {
  return &s.label(s.place(parent, name, anchor, position, size), words, fontSize, colour, bold, alignment);
}

// `left` counts from the strip's left edge. The block is 12 lower than the strip and centred on
// it, which leaves 6 above and below.
engine::GameObject& block(MenuScreen& s, engine::GameObject& strip, const char* name, float left,
                          float width) {
  engine::RectTransform& rect = s.place(strip, name, {0.0f, 0.5f}, {left, 0}, {width, kStripHeight - 12});
  s.panel(rect, kBlock).setRaycastTarget(false);
  return rect.gameObject();
}

void battingSide(MenuScreen& s, engine::GameObject& strip, cricket::UIInfo& ui, int overs) {
  engine::GameObject& side = block(s, strip, "Batting side", 8, 300);
  ui.teamName = text(s, side, "Team", {0, 1}, {12, -3}, {280, 20}, "", kSmallSize - 1, MenuScreen::kSubtle,
                     false, TextAnchor::MiddleLeft);
  ui.teamShorthandName = text(s, side, "Short", {0, 0}, {12, 4}, {70, 44}, "", 26, MenuScreen::kGold, true,
                              TextAnchor::MiddleLeft);
  // Runs are right-aligned up to 154 and wickets left-aligned from 176, with the slash between
  // them. A longer score grows away from the slash, which can therefore stay fixed.
  ui.currentRuns = text(s, side, "Runs", {0, 0}, {78, 2}, {76, 48}, "0", kBigSize, MenuScreen::kWhite, true,
                        TextAnchor::MiddleRight);
  text(s, side, "Slash", {0, 0}, {156, 2}, {18, 48}, "/", kBigSize, MenuScreen::kSubtle, true,
       TextAnchor::MiddleCenter);
  ui.numberOut = text(s, side, "Wickets", {0, 0}, {176, 2}, {44, 48}, "0", kBigSize, MenuScreen::kWhite, true,
                      TextAnchor::MiddleLeft);
  text(s, side, "Overs title", {0, 0}, {226, 26}, {70, 18}, "OVERS", kSmallSize - 2, MenuScreen::kSubtle,
       true, TextAnchor::MiddleLeft);
  ui.overStatus = text(s, side, "Overs", {0, 0}, {226, 4}, {70, 26}, "0.0", 22, MenuScreen::kWhite, true,
                       TextAnchor::MiddleLeft);
  // The innings' length beside the overs bowled, so the player sees how many balls are left.
  text(s, side, "Overs in the innings", {0, 0}, {270, 4}, {28, 26}, fmt::format("/{}", overs), kSmallSize,
       MenuScreen::kSubtle, true, TextAnchor::MiddleLeft);
}

// The striker's mark is fixed beside the upper row and no reference to it is kept. When the
// batters change ends, the names have to change rows, as the arrow cannot move.
void battersAndBowler(MenuScreen& s, engine::GameObject& strip, cricket::UIInfo& ui) {
  engine::GameObject& middle = block(s, strip, "Batters", 316, 330);
  text(s, middle, "Striker mark", {0, 1}, {10, -4}, {22, 24}, "\u25B6", kSmallSize, MenuScreen::kGold, true,
       TextAnchor::MiddleCenter);
  ui.currentBatter = text(s, middle, "Striker", {0, 1}, {34, -4}, {290, 24}, "", kTextSize - 2,
                          MenuScreen::kWhite, true, TextAnchor::MiddleLeft);
  ui.otherBatter = text(s, middle, "Non-striker", {0, 1}, {34, -26}, {290, 22}, "", kSmallSize + 1,
                        MenuScreen::kSubtle, false, TextAnchor::MiddleLeft);
  text(s, middle, "Bowler title", {0, 0}, {10, 4}, {80, 20}, "BOWLING", kSmallSize - 2, MenuScreen::kSubtle,
       true, TextAnchor::MiddleLeft);
  ui.bowler = text(s, middle, "Bowler", {0, 0}, {90, 4}, {230, 20}, "", kSmallSize, MenuScreen::kWhite, false,
                   TextAnchor::MiddleLeft);
}

void theChase(MenuScreen& s, engine::GameObject& strip, cricket::UIInfo& ui) {
  engine::GameObject& chase = block(s, strip, "Chase", 654, 372);
  text(s, chase, "Target title", {0, 1}, {10, -3}, {100, 18}, "TARGET", kSmallSize - 2, MenuScreen::kSubtle,
       true, TextAnchor::MiddleLeft);
  // This text is also the source of the target shown on the between-matches bands and result
  // cards.
  ui.requiredRuns = text(s, chase, "Target", {0, 1}, {10, -20}, {100, 34}, "", 30, MenuScreen::kGold, true,
                         TextAnchor::MiddleLeft);
  text(s, chase, "Versus", {0, 0}, {10, 3}, {20, 18}, "v", kSmallSize - 1, MenuScreen::kSubtle, false,
       TextAnchor::MiddleLeft);
  ui.opposingTeamShorthandName = text(s, chase, "Opponent", {0, 0}, {26, 3}, {80, 18}, "", kSmallSize,
                                      MenuScreen::kWhite, true, TextAnchor::MiddleLeft);
  text(s, chase, "Over title", {0, 1}, {118, -3}, {200, 18}, "THIS OVER", kSmallSize - 2, MenuScreen::kSubtle,
       true, TextAnchor::MiddleLeft);
  // One slot for each entry of `runsPerBowl`. Slots are 36 wide at steps of 41: a sixth starts at
  // 118 + 205 = 323 and ends at 359, inside the block's 372. A seventh would end at 400, so a
  // longer array needs narrower steps or a wider block.
  for (std::size_t ball = 0; ball < ui.runsPerBowl.size(); ++ball) {
    engine::RectTransform& slot = s.place(chase, "Ball " + std::to_string(ball + 1), {0, 1},
                                          {118 + 41.0f * float(ball), -23}, {36, 28});
    s.panel(slot, kBallSlot).setRaycastTarget(false);
    ui.runsPerBowl[ball] = &s.label(slot, "-", kSmallSize + 2, MenuScreen::kWhite, true);
  }
  text(s, chase, "Rate title", {0, 0}, {118, 3}, {110, 18}, "RUNS / BALL", kSmallSize - 2,
       MenuScreen::kSubtle, true, TextAnchor::MiddleLeft);
  ui.runRate = text(s, chase, "Run rate", {0, 0}, {226, 3}, {80, 18}, "0", kSmallSize, MenuScreen::kWhite,
                    true, TextAnchor::MiddleLeft);
}

// One builder serves both sides: `swing` is the director's method to call on a press, and `key` is
// only the hint written on the button, not a key binding.
engine::Button& swingButton(CricketScene& scene, engine::GameObject& controls, const char* name,
                            const char* words, const char* key, Vector2 anchor, Vector2 position,
                            void (cricket::GameManager1::*swing)()) {
  MenuScreen& s = scene.screen;
  // The handler captures its own copy of the reference rather than `scene`, so it does not depend
  // on the scene description outliving the build.
  const engine::Ref<cricket::GameManager1> director = scene.director;
  engine::Button& button = s.button(
      controls, name, words, kSwingColour, anchor, position, kSwingButton,
      [director, swing] {
        // With no director to call, a press does nothing.
        if (director) (director.get()->*swing)();
      },
      kSwingTextSize);
  s.label(s.place(button.gameObject(), "Key", {0.5f, 0.0f}, {0, 8}, {200, 24}), key, kSmallSize + 1,
          MenuScreen::kWhite, false);
  return button;
}

// A world text over a batter's head that follows his runs on the card.
engine::Ref<cricket::ShadowTextMesh> runsOverHead(CricketScene& scene, engine::GameObject& batter) {
  engine::GameObject& label = scene.world.createObject("Runs over " + batter.name());
  // Attached without keeping its world placement, so the offset set next is read in the batter's
  // own space and the text moves with him.
  label.transform().setParent(&batter.transform(), false);
  label.transform().setLocalPosition(kOverHead);
  auto& mesh = label.addComponent<engine::TextMesh>("");
  mesh.setFontSize(48);
  mesh.setCharacterSize(kWorldTextSize);
  mesh.setColor(Color::white());
  // No `shadowTarget` is chosen here. The returned component goes into the scoreboard, so the text
  // it follows can be set from there.
  return &label.addComponent<cricket::ShadowTextMesh>();
}

}  // namespace

// Needs `scene.director`; the two batters are optional.
void buildScoreboard(CricketScene& scene) {
  MenuScreen& s = scene.screen;
  cricket::UIInfo& ui = scene.director->uiInfo;
  engine::GameObject& canvas = s.canvas();

  engine::RectTransform& strip = s.place(canvas, "Scoreboard", {1.0f, 1.0f}, {-kStripInset, -kStripInset},
                                         {MenuScreen::kDesign.x - kStripLeft - kStripInset, kStripHeight});
  s.panel(strip, kStrip).setRaycastTarget(false);
  // Keeps 236 + 10 = 246 units of the width out of the strip's reach: the pause buttons' side and
  // the inset on the right.
  strip.gameObject().addComponent<cricket::FitsAcross>().keptFree = kStripLeft + kStripInset;
  // The innings' length is written into a fixed text here, so `oversPerGame` must have its value
  // by now; a later change would not show on the strip.
  battingSide(s, strip.gameObject(), ui, scene.director->oversPerGame);
  battersAndBowler(s, strip.gameObject(), ui);
  theChase(s, strip.gameObject(), ui);
  ui.ingameScoreboardEnable = &strip.gameObject();
  // Without a figure there is nothing to hang the text on, and the scoreboard's field is left as
  // it was.
  if (scene.striker) ui.currentBatterScore = runsOverHead(scene, *scene.striker);
  if (scene.nonStriker) ui.otherBatterScore = runsOverHead(scene, *scene.nonStriker);

  // Both buttons share this parent, so the scoreboard can show or hide them with a single object.
  engine::RectTransform& controls = s.fill(canvas, "Swing controls");
  swingButton(scene, controls.gameObject(), "SwingLeft", "\u25C0 LEFT", "leg side \u00B7 key \u2190", {0, 0},
              kSwingMargin, &cricket::GameManager1::SwingLeft);
  swingButton(scene, controls.gameObject(), "SwingRight", "RIGHT \u25B6", "off side \u00B7 key \u2192",
              {1, 0}, {-kSwingMargin.x, kSwingMargin.y}, &cricket::GameManager1::SwingRight);
  ui.gameplayDisplayControl = &controls.gameObject();

  engine::Text& runs = s.label(s.place(canvas, "ScoreThisHit", {0.5f, 0.5f}, {0, 40}, {400, 180}), "",
                               kRunsSize, kRunsColour, true);
  // The word is a child of the number, so it appears and disappears with it and needs no field of
  // its own.
  s.label(s.place(runs.gameObject(), "Runs word", {0.5f, 0.0f}, {0, -30}, {300, 40}), "RUNS", 30,
          MenuScreen::kWhite, true);
  runs.setRaycastTarget(false);
  // Starts hidden, with its text still empty; the scoreboard's reference is the way to fill and
  // show it.
  runs.gameObject().setActive(false);
  ui.scoreThisHit = &runs;

  // On a dark plate, so that it reads over the crowd.
  engine::RectTransform& plate = s.place(canvas, "Delivery", {0.5f, 1.0f}, {0, -112}, kCaptionPlate);
  s.panel(plate, kCaptionColour).setRaycastTarget(false);
  engine::Text& delivery = s.label(plate, "", kTextSize + 6, MenuScreen::kWhite, true);
  delivery.setRaycastTarget(false);
  plate.gameObject().setActive(false);
  // The component sits on the canvas, not on the plate it shows and hides: on the plate, it would
  // be deactivated along with it.
  auto& caption = canvas.addComponent<cricket::DeliveryCaption>();
  caption.director = scene.director;
  caption.caption = &delivery;
  caption.plate = &plate.gameObject();

  // Shares its centre with the stroke's runs, 40 above the middle of the screen, so the two would
  // overlap if shown together. Both start hidden.
  engine::RectTransform& out = s.place(canvas, "Out", {0.5f, 0.5f}, {0, 40}, kOutBanner);
  s.panel(out, kOutColour).setRaycastTarget(false);
  s.label(out, "OUT!", 80, MenuScreen::kWhite, true);
  out.gameObject().setActive(false);
  ui.enableToShowOut = &out.gameObject();
}

}  // namespace scenes::cricketmatch
