/*
 * Builds the batting card's screen objects and hands them to the scoreboard. One column table lays
 * out both the titles and the template line's cells, so the two stay aligned. BattingCard::build
 * makes the card, then calls buildLineTemplate for the line that is to be copied, and wireInto
 * passes the resulting references on to UIInfo.
 */
#include "cricket/match/BattingCard.h"

#include <string>

#include "art/textures/PanelSprite.h"
#include "cricket/match/BoardColours.h"
#include "cricket/match/ScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace cricket {

namespace {

using engine::Color;
using engine::TextAnchor;

const Color kLineTextColour = Color::fromBytes(20, 28, 45);
const Color kHighlightColour = Color::fromBytes(255, 196, 40);
constexpr int kHeadingSize = 30;
constexpr int kColumnTitleSize = 15;
constexpr int kLineTextSize = 18;
constexpr float kCardInset = 8.0f;
// The card's heading and column titles take the top of the card; the lines the rest.
constexpr float kLinesTop = 0.84f;
constexpr float kColumnTitlesTop = 0.9f;
// Space between two lines and the highlight's rim, in canvas units.
constexpr float kLineGap = 2.0f;
constexpr float kHighlightRim = 3.0f;

// A column of the card: where it lies across a line and what its title says.
struct Column {
  const char* title;
  // Fractions of the line's width. Each column starts where the one before it ends, from 0.02 to
  // 0.99, so moving one edge means moving its neighbour's too.
  float left;
  float right;
  TextAnchor alignment;
  // The BatterPanel field that receives this column's label, so the loop in buildLineTemplate
  // needs no case per column.
  engine::Ref<engine::Text> BatterPanel::*text;
};

const Column kColumns[] = {
    {"BATTER", 0.02f, 0.25f, TextAnchor::MiddleLeft, &BatterPanel::tName},
    {"DISMISSAL", 0.25f, 0.53f, TextAnchor::MiddleLeft, &BatterPanel::tOutReason},
    {"R", 0.53f, 0.61f, TextAnchor::MiddleCenter, &BatterPanel::tRuns},
    {"B", 0.61f, 0.69f, TextAnchor::MiddleCenter, &BatterPanel::tBalls},
    {"SR", 0.69f, 0.80f, TextAnchor::MiddleCenter, &BatterPanel::tSR},
    {"4s", 0.80f, 0.87f, TextAnchor::MiddleCenter, &BatterPanel::tFours},
    {"6s", 0.87f, 0.93f, TextAnchor::MiddleCenter, &BatterPanel::tSixes},
    {"FOW", 0.93f, 0.99f, TextAnchor::MiddleCenter, &BatterPanel::tFOW},
};

BatterPanel& buildLineTemplate(engine::GameObject& lines) {
  const auto panelSprite = art::PanelSprite::make(8);
  engine::RectTransform& rect = ScreenParts::area(lines, "BatterLine", {0, 0.45f}, {1, 0.55f});
  rect.setOffsetMin({0, kLineGap});
  rect.setOffsetMax({0, -kLineGap});
  engine::GameObject& line = rect.gameObject();
  auto& panel = line.addComponent<BatterPanel>();

  // The highlight is a gold rim drawn behind the line's own background.
  engine::Image& highlight =
      ScreenParts::image(line, "Highlight", {0, 0}, {1, 1}, panelSprite, kHighlightColour);
  // On top of anchors that span the line, this adds 2 * 3 = 6 units to width and height, for a rim
  // of 3 on each side.
  highlight.getComponent<engine::RectTransform>()->setSizeDelta({2 * kHighlightRim, 2 * kHighlightRim});
  panel.enableToHighlight = &highlight.gameObject();
  // Made after the highlight and before the labels, so it covers all of the highlight but the rim
  // and leaves the text on top.
  panel.colorThisToShowOutStatus =
      &ScreenParts::image(line, "Status", {0, 0}, {1, 1}, panelSprite, Color::white());
  for (const Column& column : kColumns) {
    panel.*column.text =
        &ScreenParts::label(line, column.title, {column.left, 0}, {column.right, 1}, "", kLineTextSize,
                            column.alignment, kLineTextColour, column.text == &BatterPanel::tRuns);
  }
  // Needs the text fields the loop has just filled: show skips an unset text, so an earlier call
  // would leave the cells empty.
  panel.Reset();
  return panel;
}

}  // namespace

BattingCard BattingCard::build(engine::GameObject& parent) {
  engine::Image& background = ScreenParts::image(parent, "BattingCard", {0, 0}, {1, 1},
                                                 art::PanelSprite::make(16), BoardColours::board);
  // Negative, so the card is 16 units smaller than its parent each way, 8 on each side.
  background.getComponent<engine::RectTransform>()->setSizeDelta({-2 * kCardInset, -2 * kCardInset});
  engine::GameObject& card = background.gameObject();
  ScreenParts::label(card, "Heading", {0.02f, kColumnTitlesTop}, {0.98f, 1}, "BATTING CARD", kHeadingSize,
                     TextAnchor::MiddleLeft, BoardColours::title, true);
  ScreenParts::label(card, "TapToContinue", {0.5f, kColumnTitlesTop}, {0.98f, 1},
                     "Click or press any key to face the next ball", kColumnTitleSize,
                     TextAnchor::MiddleRight, BoardColours::caption);
  engine::RectTransform& titles =
      ScreenParts::area(card, "ColumnTitles", {0.01f, kLinesTop}, {0.99f, kColumnTitlesTop});
  for (const Column& column : kColumns) {
    ScreenParts::label(titles.gameObject(), column.title, {column.left, 0}, {column.right, 1}, column.title,
                       kColumnTitleSize, column.alignment, BoardColours::caption, true);
  }
  // Same left and right edges as the title row; the column fractions fall at the same places only
  // while the two agree.
  engine::RectTransform& lines = ScreenParts::area(card, "Lines", {0.01f, 0.015f}, {0.99f, kLinesTop});
  BatterPanel& lineTemplate = buildLineTemplate(lines.gameObject());
  return {&card, &lines, &lineTemplate};
}

void BattingCard::wireInto(UIInfo& ui) const {
  ui.batOrderDisplayControl = card;
  ui.batterPanelContainer = lines;
  ui.batterPanelTemplate = lineTemplate;
}

}  // namespace cricket
