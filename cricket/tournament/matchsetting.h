#pragma once

#include "cricket/tournament/PictureCarousel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"

namespace cricket {

// The cricket set-up screen's difficulty and overs pictures, paged by buttons. Only pictures: the
// choice is neither stored nor passed to the match. Each carousel is named after the image it shows.
class matchsetting final : public engine::Behaviour {
 public:
  PictureCarousel Difficulty;
  PictureCarousel Overs;

  void onStart() override;

  void DifficultyNext() { Difficulty.Next(); }
  void DifficultyPrevious() { Difficulty.Previous(); }
  void OversNext() { Overs.Next(); }
  void OversPrevious() { Overs.Previous(); }

  static void reflect(engine::TypeBuilder<matchsetting>& t);
};

}  // namespace cricket
