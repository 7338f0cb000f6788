/*
 * Builds the waiting screens on the match canvas and hands their objects and texts to the
 * director's scoreboard (`uiInfo`) and to the tournament. Texts that live on the scoreboard strip
 * or the pool panel are repeated through mirrors, bound to their source while building. The
 * sources must therefore exist first: `buildScoreboard` runs before `buildPanels`, and the pool
 * panel is built before the knock-out one. The between-matches panels and the result cards are
 * layers that start inactive, and the scoreboard keeps pointers to them. `scene.director` and
 * `scene.tournament` have to be set beforehand.
 */
#include "scenes/cricket/PanelsBuilder.h"

#include <string>

#include "art/cricket/TournamentMarks.h"
#include "cricket/match/BattingCard.h"
#include "cricket/match/GameManager1.h"
#include "cricket/match/ShadowTextMesh.h"
#include "cricket/tournament/BracketBoardView.h"
#include "cricket/tournament/TournamentManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scenes::cricketmatch {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Vector2;
using menus::MenuScreen;

// The batting card and the tournament board fill the screen below a band that says what comes next.
constexpr float kBoardMargin = 24.0f;
// Room for the band over a board. The band is 10 shorter (82) and hangs 12 below the top, so it
// ends at 94, while the board starts at 24 + 92 = 116.
constexpr float kHeadingHeight = 92.0f;
constexpr float kUnderPauseButtons = 88.0f;
// Width left free to the left of the band: on the 1280-wide design screen the band gets 1280 - 24
// - 236 = 1020 units, so its left edge lands at 236.
constexpr float kPauseButtonsWidth = 236.0f;
constexpr Vector2 kResultCard{620.0f, 330.0f};
// The band over a board is as solid as the board: the field does not show through either.
constexpr Color kBand{MenuScreen::kCard.r, MenuScreen::kCard.g, MenuScreen::kCard.b, 1.0f};
constexpr int kResultTitleSize = 64;
constexpr int kLineSize = 26;
const char* const kTapToGoOn = "Click anywhere or press any key";

// A text that repeats one of the scoreboard's.
engine::Text& mirror(MenuScreen& s, engine::RectTransform& rect, const engine::Ref<engine::Text>& of,
                     int size, Color colour, TextAnchor alignment = TextAnchor::MiddleCenter) {
  // The label starts empty and takes its words from `of` through the component. The reference is
  // read here, once, so the field passed in must already point at its text; filling that field
  // later would not reach this mirror.
  engine::Text& text = s.label(rect, "", size, colour, true, alignment);
  text.gameObject().addComponent<cricket::ShadowTextMesh>().shadowTarget = of;
  return text;
}

// A full-screen dimmed layer on the canvas. It is switched off at once, so a new layer stays out
// of sight until whoever holds its object activates it.
engine::RectTransform& layer(MenuScreen& s, const char* name) {
  engine::RectTransform& layer = s.fill(s.canvas(), name);
  s.panel(layer, MenuScreen::kDim, false);
  layer.gameObject().setActive(false);
  return layer;
}

void battingCard(CricketScene& scene) {
  MenuScreen& s = scene.screen;
  engine::RectTransform& card = s.fill(s.canvas(), "Batting card");
  // Below the pause buttons.
  card.setOffsetMin({kBoardMargin, kBoardMargin * 0.5f});
  // The maximum offsets are negative because they pull the right and top edges inwards from the
  // screen's; the positive minimum offsets do the same for the left and bottom.
  card.setOffsetMax({-kBoardMargin, -kUnderPauseButtons});
  cricket::BattingCard::build(card.gameObject()).wireInto(scene.director->uiInfo);
}

// The band over a between-matches board: the next opponent and target, and the record so far.
void nextMatchBand(CricketScene& scene, engine::GameObject& panel, const char* stage, bool ownsRecord) {
  MenuScreen& s = scene.screen;
  cricket::UIInfo& ui = scene.director->uiInfo;
  // Anchored to the top right corner, so on a wider screen the spare width opens on the left,
  // beside the pause buttons.
  engine::RectTransform& band =
      s.place(panel, "Next match", {1.0f, 1.0f}, {-kBoardMargin, -kBoardMargin * 0.5f},
              {MenuScreen::kDesign.x - kBoardMargin - kPauseButtonsWidth, kHeadingHeight - 10});
  s.panel(band, kBand);
  s.label(s.place(band.gameObject(), "Stage", {0, 1}, {24, -8}, {360, 34}), stage, 28, MenuScreen::kGold,
          true, TextAnchor::MiddleLeft);
  s.label(s.place(band.gameObject(), "Versus", {0, 0}, {24, 12}, {60, 32}), "NEXT", kLineSize - 6,
          MenuScreen::kSubtle, true, TextAnchor::MiddleLeft);
  engine::RectTransform& opponent = s.place(band.gameObject(), "Opponent", {0, 0}, {90, 10}, {360, 36});
  // The scoreboard has one field for each of these texts. The owning call creates the label and
  // stores it there; the other call mirrors what is stored, so a call with `ownsRecord` true has
  // to come first.
  if (ownsRecord) {
    ui.opposingTeamName = &s.label(opponent, "", kLineSize, MenuScreen::kWhite, true, TextAnchor::MiddleLeft);
  } else {
    mirror(s, opponent, ui.opposingTeamName, kLineSize, MenuScreen::kWhite, TextAnchor::MiddleLeft);
  }
  s.label(s.place(band.gameObject(), "Target title", {0.5f, 0.5f}, {-10, 16}, {160, 28}), "TARGET",
          kLineSize - 8, MenuScreen::kSubtle, true);
  // The target's own text is on the scoreboard strip, so both bands mirror it, whoever owns the
  // record.
  mirror(s, s.place(band.gameObject(), "Target", {0.5f, 0.5f}, {-10, -16}, {160, 40}), ui.requiredRuns, 34,
         MenuScreen::kGold);
  s.label(s.place(band.gameObject(), "Won title", {1, 1}, {-302, -8}, {60, 24}), "WON", kLineSize - 8,
          MenuScreen::kSubtle, true);
  s.label(s.place(band.gameObject(), "Lost title", {1, 1}, {-236, -8}, {60, 24}), "LOST", kLineSize - 8,
          MenuScreen::kSubtle, true);
  // Both columns are measured from the right edge: 60 wide and 66 apart, which leaves a gap of 6.
  // "Lost" ends at -236 and the prompt on its right begins at -24 - 190 = -214.
  engine::RectTransform& won = s.place(band.gameObject(), "Won", {1, 0}, {-302, 10}, {60, 40});
  engine::RectTransform& lost = s.place(band.gameObject(), "Lost", {1, 0}, {-236, 10}, {60, 40});
  if (ownsRecord) {
    ui.numberGameWins = &s.label(won, "0", 32, MenuScreen::kGreen, true);
    ui.numberGameLosses = &s.label(lost, "0", 32, MenuScreen::kOrange, true);
  } else {
    mirror(s, won, ui.numberGameWins, 32, MenuScreen::kGreen);
    mirror(s, lost, ui.numberGameLosses, 32, MenuScreen::kOrange);
  }
  s.label(s.place(band.gameObject(), "Tap", {1, 0.5f}, {-24, 0}, {190, 60}),
          "Click or press\nany key to play", kLineSize - 6, MenuScreen::kWhite, false,
          TextAnchor::MiddleRight);
}

// Fills the panel below the band with a bracket board. The view component on the panel gets the
// board, and the caller gets it too, so that its `uiStuff` can be passed on.
cricket::BracketBoard tournamentBoard(CricketScene& scene, engine::GameObject& panel) {
  MenuScreen& s = scene.screen;
  engine::RectTransform& area = s.fill(panel, "Board area");
  area.setOffsetMin({kBoardMargin, kBoardMargin});
  area.setOffsetMax({-kBoardMargin, -(kBoardMargin + kHeadingHeight)});
  const cricket::BracketBoard board = cricket::BracketBoard::build(area.gameObject());
  panel.addComponent<cricket::BracketBoardView>().board = board;
  return board;
}

void betweenMatches(CricketScene& scene) {
  cricket::UIInfo& ui = scene.director->uiInfo;
  // The record's own texts sit on the pool panel, which comes first; the knock-out panel repeats them.
  engine::RectTransform& pool = layer(scene.screen, "Between pool matches");
  nextMatchBand(scene, pool.gameObject(), "POOL MATCH", true);
  tournamentBoard(scene, pool.gameObject());
  ui.betweenPoolMatchesEnable = &pool.gameObject();

  engine::RectTransform& knockout = layer(scene.screen, "Between knock-out matches");
  nextMatchBand(scene, knockout.gameObject(), "KNOCK-OUT", false);
  // The tournament is given the knock-out board's `uiStuff`; the pool board is reached through the
  // view component on its own panel. Swapping the two calls would not change this, but the bands
  // above them depend on their order.
  scene.tournament->uiStuff = tournamentBoard(scene, knockout.gameObject()).uiStuff;
  ui.betweenFinalsMatchesEnable = &knockout.gameObject();
}

// A result card on a dimmed layer; returns the card.
engine::RectTransform& result(CricketScene& scene, const char* name, const char* title, Color titleColour,
                              const char* words) {
  MenuScreen& s = scene.screen;
  cricket::UIInfo& ui = scene.director->uiInfo;
  // The card is a child of the layer, so showing or hiding the layer takes the dimming and the
  // card together.
  engine::RectTransform& shade = layer(s, name);
  engine::RectTransform& card = s.place(shade.gameObject(), "Card", {0.5f, 0.5f}, {0, 0}, kResultCard);
  s.panel(card, MenuScreen::kCard);
  s.label(s.place(card.gameObject(), "Title", {0.5f, 1}, {0, -26}, {560, 80}), title, kResultTitleSize,
          titleColour, true);
  s.label(s.place(card.gameObject(), "Words", {0.5f, 1}, {0, -118}, {560, 40}), words, kLineSize,
          MenuScreen::kWhite);
  s.label(s.place(card.gameObject(), "Score title", {0.5f, 0}, {-120, 112}, {200, 28}), "YOUR RUNS",
          kLineSize - 8, MenuScreen::kSubtle, true);
  // The two figures sit either side of the middle, 200 wide and centred at -120 and 120. They span
  // -220 to -20 and 20 to 220, well inside the card's half width of 310.
  mirror(s, s.place(card.gameObject(), "Score", {0.5f, 0}, {-120, 70}, {200, 44}), ui.currentRuns, 40,
         MenuScreen::kWhite);
  s.label(s.place(card.gameObject(), "Target title", {0.5f, 0}, {120, 112}, {200, 28}), "TARGET",
          kLineSize - 8, MenuScreen::kSubtle, true);
  mirror(s, s.place(card.gameObject(), "Target", {0.5f, 0}, {120, 70}, {200, 44}), ui.requiredRuns, 40,
         MenuScreen::kGold);
  s.label(s.place(card.gameObject(), "Tap", {0.5f, 0}, {0, 22}, {560, 30}), kTapToGoOn, kLineSize - 8,
          MenuScreen::kSubtle);
  return card;
}

void results(CricketScene& scene) {
  cricket::UIInfo& ui = scene.director->uiInfo;
  // `result` returns the card, but the scoreboard must switch the whole layer, hence the step
  // through `layerOf`.
  ui.enableToShowWin =
      &MenuScreen::layerOf(result(scene, "Win", "YOU WON!", MenuScreen::kGold, "You passed the target."));
  ui.enableToShowLoss = &MenuScreen::layerOf(
      result(scene, "Loss", "YOU LOST", MenuScreen::kOrange, "The target was too far this time."));
  engine::RectTransform& champions =
      result(scene, "Complete victory", "CHAMPIONS!", MenuScreen::kGold, "You won the tournament final.");
  // The cup goes on after the shared card is built, in its top right corner: centred 250 from the
  // middle and 90 wide, it ends at 295, 15 short of the card's edge.
  scene.screen.picture(scene.screen.place(champions.gameObject(), "Cup", {0.5f, 1}, {250, -40}, {90, 110}),
                       art::TournamentMarks::cup());
  ui.enableToShowCompleteVictory = &MenuScreen::layerOf(champions);
}

}  // namespace

// Call once the director, the tournament and the scoreboard's own texts are in place, since the
// mirrors bind to those texts here.
void buildPanels(CricketScene& scene) {
  battingCard(scene);
  betweenMatches(scene);
  results(scene);
}

}  // namespace scenes::cricketmatch
