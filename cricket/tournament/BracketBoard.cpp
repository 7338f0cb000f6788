/*
 * Builds the tournament screen in code and colours its names. BracketBoard::build lays out a pool
 * column at each edge and the knockout tree between them, and returns Refs to the texts and marks
 * that change later. Bracket writes names and results into the pairings through their BracketUI,
 * while showPools fills the pool rows and picks out the player's team. Positions are fractions of
 * the board, with y growing upwards.
 */
#include "cricket/tournament/BracketBoard.h"

#include <string>

#include "art/cricket/TournamentMarks.h"
#include "art/textures/PanelSprite.h"
#include "cricket/match/BoardColours.h"
#include "cricket/match/ScreenParts.h"
#include "cricket/match/TeamData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lib/extensions/ArrayExtensions.h"

namespace cricket {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Vector2;

const Color kBoxColour = Color::fromBytes(28, 56, 104);
const Color kLineColour = Color::fromBytes(120, 150, 200);
const Color kNameColour = Color::fromBytes(240, 244, 255);
const Color kWinColour = Color::fromBytes(40, 150, 80);
// Half transparent, so a loser's name still shows through.
const Color kLossShade = Color(0, 0, 0, 0.5f);
const Color kCrossColour = Color::fromBytes(230, 70, 70);
const Color kPlayerColour = Color::fromBytes(120, 220, 255);
const Color kOtherTeamColour = Color::fromBytes(150, 165, 195);
constexpr int kTitleSize = 30;
constexpr int kCaptionSize = 15;
constexpr int kNameSize = 15;
// A thickness given through the size delta, not a fraction of the board like the values below.
constexpr float kConnector = 3.0f;

// The stages' columns across the board, and the pairings' rows in each, as fractions of the board.
constexpr float kPoolAWidth[2] = {0.01f, 0.17f};
// Mirrors pool A about the middle of the board: 1 - 0.17 = 0.83 and 1 - 0.01 = 0.99.
constexpr float kPoolBWidth[2] = {0.83f, 0.99f};
// Indexed by stage: 0 for the quarter-finals, 1 for the semi-finals, 2 for the final. The gaps
// between columns hold the connectors, such as 0.395 to 0.44 after stage 0.
constexpr float kStageWidth[3][2] = {{0.195f, 0.395f}, {0.44f, 0.615f}, {0.66f, 0.8f}};
constexpr float kTreeTop = 0.86f;
constexpr float kTreeBottom = 0.08f;
// A fraction of the whole board, not of the tree. Quarter-finals lie 0.25 of the tree apart, which
// is 0.25 * 0.78 = 0.195 of the board, so 0.065 stays free between their boxes.
constexpr float kBoxHeight = 0.13f;

// Turns a height within the tree (0 bottom, 1 top) into a height on the board: 0.5 gives 0.08 +
// 0.78 * 0.5 = 0.47.
float treeY(float fraction) {
  return kTreeBottom + (kTreeTop - kTreeBottom) * fraction;
}

// The row of one side of a pairing: a green band with a tick when it wins, the name, and a shade with a
// cross over it when it loses.
void side(engine::GameObject& box, int number, float bottom, float top, engine::Ref<engine::Text>& name,
          engine::Ref<engine::GameObject>& win, engine::Ref<engine::GameObject>& loss) {
  const auto panel = art::PanelSprite::make(6);
  const std::string suffix = std::to_string(number);
  engine::Image& band = ScreenParts::image(box, "Win" + suffix, {0, bottom}, {1, top}, panel, kWinColour);
  ScreenParts::image(band.gameObject(), "Tick", {0.86f, 0.1f}, {0.98f, 0.9f}, art::TournamentMarks::tick(),
                     Color::white())
      .setPreserveAspect(true);
  // The mark handed out is the band's object, the parent of the tick, so switching it shows or
  // hides both together. The shade and its cross work the same way.
  win = &band.gameObject();
  name = &ScreenParts::label(box, "Team" + suffix, {0.05f, bottom}, {0.86f, top}, "", kNameSize,
                             TextAnchor::MiddleLeft, kNameColour, true);
  engine::Image& shade = ScreenParts::image(box, "Loss" + suffix, {0, bottom}, {1, top}, panel, kLossShade);
  ScreenParts::image(shade.gameObject(), "Cross", {0.86f, 0.1f}, {0.98f, 0.9f}, art::TournamentMarks::cross(),
                     kCrossColour)
      .setPreserveAspect(true);
  loss = &shade.gameObject();
  // Both marks start hidden, as the pairing has no result until Bracket::showWinner switches one
  // on for each side.
  band.gameObject().setActive(false);
  shade.gameObject().setActive(false);
}

BracketUI pairing(engine::GameObject& board, const std::string& name, int stage, float centre) {
  // The box is centred on its row: a centre of 0.875 gives treeY 0.7625, so the box spans 0.6975
  // to 0.8275.
  engine::Image& box = ScreenParts::image(
      board, name, {kStageWidth[stage][0], treeY(centre) - kBoxHeight * 0.5f},
      {kStageWidth[stage][1], treeY(centre) + kBoxHeight * 0.5f}, art::PanelSprite::make(8), kBoxColour);
  BracketUI ui;
  // Team 1 takes the upper half of the box and team 2 the lower.
  side(box.gameObject(), 1, 0.5f, 1.0f, ui.teamName1, ui.enableOnWin1, ui.enableOnLoss1);
  side(box.gameObject(), 2, 0.0f, 0.5f, ui.teamName2, ui.enableOnWin2, ui.enableOnLoss2);
  return ui;
}

// Lines from two pairings of one stage to the pairing they feed in the next.
void connect(engine::GameObject& board, int stage, float upper, float lower) {
  const float from = kStageWidth[stage][1];
  const float to = kStageWidth[stage + 1][0];
  // The two feeders' lines meet halfway across the gap; from stage 0 to 1 that is 0.4175.
  const float middle = (from + to) * 0.5f;
  const auto line = [&](Vector2 min, Vector2 max, bool vertical) {
    engine::Image& piece = ScreenParts::image(board, "Connector", min, max, nullptr, kLineColour);
    // A line's two anchors coincide across its direction, so its length comes from the anchors and
    // its thickness from the size delta.
    const Vector2 thickness = vertical ? Vector2{kConnector, 0} : Vector2{0, kConnector};
    piece.getComponent<engine::RectTransform>()->setSizeDelta(thickness);
  };
  line({from, treeY(upper)}, {middle, treeY(upper)}, false);
  line({from, treeY(lower)}, {middle, treeY(lower)}, false);
  // The smaller y has to come first as the minimum, so callers pass the higher pairing as `upper`.
  line({middle, treeY(lower)}, {middle, treeY(upper)}, true);
  // Leaves from the midpoint of the two feeders, so the pairing they feed must be centred there:
  // 0.875 and 0.625 lead to 0.75.
  line({middle, treeY((upper + lower) * 0.5f)}, {to, treeY((upper + lower) * 0.5f)}, false);
}

std::vector<engine::Ref<engine::Text>> poolColumn(engine::GameObject& board, const char* title,
                                                  const float width[2]) {
  engine::Image& column =
      ScreenParts::image(board, title, {width[0], kTreeBottom}, {width[1], kTreeTop + 0.02f},
                         art::PanelSprite::make(8), kBoxColour);
  ScreenParts::label(column.gameObject(), "Title", {0.06f, 0.9f}, {0.94f, 1}, title, kCaptionSize,
                     TextAnchor::MiddleCenter, BoardColours::caption, true);
  std::vector<engine::Ref<engine::Text>> rows;
  // The title takes the top tenth of the column and the rows share the rest equally. Their number
  // is fixed here, before the teams are known, so a pool's teams beyond it get no row.
  const float rowHeight = 0.9f / float(BracketBoard::kPoolRows);
  for (int i = 0; i < BracketBoard::kPoolRows; ++i) {
    const float top = 0.9f - rowHeight * float(i);
    rows.emplace_back(&ScreenParts::label(column.gameObject(), "Team" + std::to_string(i),
                                          {0.07f, top - rowHeight}, {0.97f, top}, "", kNameSize,
                                          TextAnchor::MiddleLeft, kOtherTeamColour));
  }
  return rows;
}

}  // namespace

BracketBoard BracketBoard::build(engine::GameObject& parent) {
  engine::Image& background = ScreenParts::image(parent, "TournamentBoard", {0, 0}, {1, 1},
                                                 art::PanelSprite::make(16), BoardColours::board);
  engine::GameObject& board = background.gameObject();
  ScreenParts::label(board, "Title", {0.2f, 0.9f}, {0.8f, 1}, "TOURNAMENT", kTitleSize,
                     TextAnchor::MiddleCenter, BoardColours::title, true);
  const char* stageTitles[] = {"QUARTER-FINALS", "SEMI-FINALS", "FINAL"};
  for (int stage = 0; stage < 3; ++stage) {
    // The captions fill the strip from 0.86 to 0.9, above the highest quarter-final box, which
    // ends at 0.8275.
    ScreenParts::label(board, stageTitles[stage], {kStageWidth[stage][0], kTreeTop},
                       {kStageWidth[stage][1], 0.9f}, stageTitles[stage], kCaptionSize,
                       TextAnchor::MiddleCenter, BoardColours::caption, true);
  }

  ScreenParts::label(board, "Key", {0.2f, 0.01f}, {0.8f, kTreeBottom - 0.01f},
                     "Pools: gold teams go through to the quarter-finals, your team in blue", kCaptionSize,
                     TextAnchor::MiddleCenter, BoardColours::caption);

  BracketBoard made;
  made.board = &board;
  made.poolRows[0] = poolColumn(board, "POOL A", kPoolAWidth);
  made.poolRows[1] = poolColumn(board, "POOL B", kPoolBWidth);
  // Quarter-finals from the top down; semi-final k takes the winners of quarter-finals 2k and 2k + 1.
  const float quarterCentres[4] = {0.875f, 0.625f, 0.375f, 0.125f};
  // Each centre is the mean of its two quarter-finals' centres, as connect needs.
  const float semiCentres[2] = {0.75f, 0.25f};
  for (int i = 0; i < 4; ++i) {
    made.uiStuff.quarterFinalBrackets[std::size_t(i)] =
        pairing(board, "QuarterFinal" + std::to_string(i), 0, quarterCentres[i]);
  }
  for (int i = 0; i < 2; ++i) {
    made.uiStuff.semiFinalBrackets[std::size_t(i)] =
        pairing(board, "SemiFinal" + std::to_string(i), 1, semiCentres[i]);
    // For i = 1 this joins quarter-finals 2 and 3, at 0.375 and 0.125, to the semi-final at 0.25.
    connect(board, 0, quarterCentres[2 * i], quarterCentres[2 * i + 1]);
  }
  made.uiStuff.finalBracket = pairing(board, "Final", 2, 0.5f);
  connect(board, 1, semiCentres[0], semiCentres[1]);
  // The cup stands from 0.548 to 0.743 of the board's height, just clear of the final's box, which
  // ends at 0.535.
  ScreenParts::image(board, "Cup", {kStageWidth[2][0] + 0.04f, treeY(0.6f)},
                     {kStageWidth[2][1] - 0.04f, treeY(0.85f)}, art::TournamentMarks::cup(), Color::white())
      .setPreserveAspect(true);
  return made;
}

// Rewrites every pool row on each call, so it can be repeated as the pools change.
void BracketBoard::showPools(const std::vector<Pool>& pools, int playerTeam) const {
  for (std::size_t p = 0; p < poolRows.size(); ++p) {
    const Pool* pool = p < pools.size() ? &pools[p] : nullptr;
    for (std::size_t row = 0; row < poolRows[p].size(); ++row) {
      engine::Text* text = poolRows[p][row].get();
      if (text == nullptr) continue;
      // A missing pool or a row past its last team gives -1, for which teamAt finds no team, and
      // the row is cleared.
      const int teamIndex = pool != nullptr && row < pool->teams.size() ? pool->teams[row] : -1;
      const Team* team = TeamData::teamAt(teamIndex);
      text->setText(team != nullptr ? team->name : "");
      const bool qualified = pool != nullptr && lib::ContainsElement(pool->winners, teamIndex);
      // The player's own team is tested first, so it stays blue even after it qualifies.
      text->setColor(teamIndex == playerTeam ? kPlayerColour
                     : qualified             ? BoardColours::title
                                             : kOtherTeamColour);
    }
  }
  // The player finds his own way through the knock-outs in the same colour.
  const Team* player = TeamData::teamAt(playerTeam);
  // A display holds only texts, so the player's team is recognised by its name. Bracket::make sets
  // the text but not the colour, so this has to run again after new names are written.
  auto pickOut = [player](const BracketUI& pairing) {
    for (const engine::Ref<engine::Text>& name : {pairing.teamName1, pairing.teamName2}) {
      if (engine::Text* text = name.get())
        text->setColor(player != nullptr && text->text() == player->name ? kPlayerColour : kNameColour);
    }
  };
  for (const BracketUI& pairing : uiStuff.quarterFinalBrackets) pickOut(pairing);
  for (const BracketUI& pairing : uiStuff.semiFinalBrackets) pickOut(pairing);
  pickOut(uiStuff.finalBracket);
}

}  // namespace cricket
