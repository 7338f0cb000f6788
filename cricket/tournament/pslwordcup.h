#pragma once

#include "cricket/tournament/PictureCarousel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"

namespace cricket {

// The cricket competition screen's four pictures: two world-cup and two league carousels, each paged
// by its own buttons. Only pictures: nothing is stored or passed on. Each carousel is named after the
// image it shows.
class pslwordcup final : public engine::Behaviour {
 public:
  PictureCarousel pic1;
  PictureCarousel pic2;
  PictureCarousel pslpic1;
  PictureCarousel pslpic2;

  void onStart() override;

  void WorldCupNext() { pic1.Next(); }
  void WorldCupPrevious() { pic1.Previous(); }
  void WorldCup1Next() { pic2.Next(); }
  void WorldCup1Previois() { pic2.Previous(); }
  void PslNext() { pslpic1.Next(); }
  void PslPrevious() { pslpic1.Previous(); }
  void PslNext1() { pslpic2.Next(); }
  void PslPrevious1() { pslpic2.Previous(); }

  static void reflect(engine::TypeBuilder<pslwordcup>& t);
};

}  // namespace cricket
