/*
 * Registers the eight paging methods as named operations and starts all four carousels at index 0.
 */
#include "cricket/tournament/pslwordcup.h"

namespace cricket {

void pslwordcup::reflect(engine::TypeBuilder<pslwordcup>& t) {
  // The names are plain strings, so renaming a method does not rename its operation.
  t.base<engine::Behaviour>()
      .operation("WorldCupNext", &pslwordcup::WorldCupNext)
      .operation("WorldCupPrevious", &pslwordcup::WorldCupPrevious)
      .operation("WorldCup1Next", &pslwordcup::WorldCup1Next)
      .operation("WorldCup1Previois", &pslwordcup::WorldCup1Previois)
      .operation("PslNext", &pslwordcup::PslNext)
      .operation("PslPrevious", &pslwordcup::PslPrevious)
      .operation("PslNext1", &pslwordcup::PslNext1)
      .operation("PslPrevious1", &pslwordcup::PslPrevious1);
}

void pslwordcup::onStart() {
  // Pointers are needed here: a list of values would reset copies.
  for (PictureCarousel* carousel : {&pic1, &pic2, &pslpic1, &pslpic2}) carousel->position = 0;
}

}  // namespace cricket
