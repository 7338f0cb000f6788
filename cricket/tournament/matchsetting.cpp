/*
 * Registers the paging methods as named operations and starts both carousels at their first
 * picture.
 */
#include "cricket/tournament/matchsetting.h"

namespace cricket {

void matchsetting::reflect(engine::TypeBuilder<matchsetting>& t) {
  t.base<engine::Behaviour>()
      .operation("DifficultyNext", &matchsetting::DifficultyNext)
      .operation("DifficultyPrevious", &matchsetting::DifficultyPrevious)
      .operation("OversNext", &matchsetting::OversNext)
      .operation("OversPrevious", &matchsetting::OversPrevious);
}

void matchsetting::onStart() {
  // Only the index is set; the image is not redrawn until a page turn.
  Difficulty.position = 0;
  Overs.position = 0;
}

}  // namespace cricket
