/*
 * Paints three small sprites on request, each on a fresh canvas with nothing kept between calls:
 * two marks made of a pair of thick strokes, and a trophy on a larger canvas.
 */
#include "art/cricket/TournamentMarks.h"

#include "art/cricket/CardPainter.h"

namespace art {

namespace {

constexpr int kMarkSize = 48;
constexpr float kMarkStroke = 8.0f;

}  // namespace

std::shared_ptr<engine::Sprite> TournamentMarks::tick() {
  CardPainter painter(kMarkSize, kMarkSize, "Tick");
  // y grows upwards here, so (20, 13) is the tick's low corner, shared by both strokes to join
  // them.
  painter.stroke({9, 25}, {20, 13}, kMarkStroke, engine::Color::white());
  painter.stroke({20, 13}, {39, 36}, kMarkStroke, engine::Color::white());
  return painter.sprite();
}

std::shared_ptr<engine::Sprite> TournamentMarks::cross() {
  CardPainter painter(kMarkSize, kMarkSize, "Cross");
  painter.stroke({12, 12}, {36, 36}, kMarkStroke, engine::Color::white());
  painter.stroke({12, 36}, {36, 12}, kMarkStroke, engine::Color::white());
  return painter.sprite();
}

std::shared_ptr<engine::Sprite> TournamentMarks::cup() {
  CardPainter painter(96, 112, "Cup");
  painter.trophy({48, 4}, 100, engine::Color::fromBytes(242, 190, 60));
  return painter.sprite();
}

}  // namespace art
