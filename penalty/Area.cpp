/*
 * Gives each goal zone a fixed text.
 */
#include "penalty/Area.h"

namespace penalty {

const char* areaName(Area area) {
  switch (area) {
    case Area::Top:
      return "Top";
    case Area::Left:
      return "Left";
    case Area::Right:
      return "Right";
    case Area::Normal:
      return "Normal";
    case Area::CornerLeft:
      return "CornerLeft";
    case Area::CornerRight:
      return "CornerRight";
    case Area::None:
      return "None";
  }
  // Reached just by a number cast to Area that matches no zone, so the caller still gets a valid
  // string.
  return "None";
}

}  // namespace penalty
