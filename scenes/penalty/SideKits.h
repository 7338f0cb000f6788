#pragma once

#include "art/figures/FigureKit.h"

namespace scenes::shootout {

// The two sides of the shoot-out: the player's in blue, the computer's in red. The kickers wear them,
// and the wall wears the kit of the side that defends the kick.
struct SideKits {
  static constexpr art::FigureKit kPlayer{
      {0.14f, 0.34f, 0.86f}, {0.96f, 0.96f, 0.96f}, {0.96f, 0.96f, 0.96f}, {0.14f, 0.34f, 0.86f},
      {0.10f, 0.10f, 0.12f}, {0.87f, 0.66f, 0.50f}, {0.18f, 0.12f, 0.08f}, 0};
  static constexpr art::FigureKit kComputer{
      {0.86f, 0.14f, 0.16f}, {0.98f, 0.85f, 0.20f}, {0.10f, 0.10f, 0.14f}, {0.86f, 0.14f, 0.16f},
      {0.10f, 0.10f, 0.12f}, {0.55f, 0.38f, 0.26f}, {0.08f, 0.06f, 0.05f}, 2};
};

}  // namespace scenes::shootout
