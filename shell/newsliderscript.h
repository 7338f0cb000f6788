#pragma once

#include "engine/core/Behaviour.h"
#include "shell/Carousel.h"

namespace shell {

// Four picture slots of the competition screens, each paged through its own list, all sharing one
// index: moving one slot moves the starting point of the others.
class newsliderscript final : public engine::Behaviour {
 public:
  Carousel::Pictures UpperImage;
  Carousel::Pictures LowerImage;
  Carousel::Pictures WorldCupUpperImage;
  Carousel::Pictures WorldCupLowerImage;
  engine::Ref<engine::Image> UpperImagetypeimage;
  engine::Ref<engine::Image> LowerImagetypeimage;
  engine::Ref<engine::Image> WorldCupUpperImagetypeimage;
  engine::Ref<engine::Image> WorldCupLowerImagetypeimage;
  int index = 0;

  void UpperRight() { Carousel::show(index, +1, UpperImage, UpperImagetypeimage); }
  void UpperLeft() { Carousel::show(index, -1, UpperImage, UpperImagetypeimage); }
  void LowerNext() { Carousel::show(index, +1, LowerImage, LowerImagetypeimage); }
  void LowerRight() { Carousel::show(index, -1, LowerImage, LowerImagetypeimage); }
  void WorldCupUpperRight() { Carousel::show(index, +1, WorldCupUpperImage, WorldCupUpperImagetypeimage); }
  void WorldCupUpperLeft() { Carousel::show(index, -1, WorldCupUpperImage, WorldCupUpperImagetypeimage); }
  void WordCupLowerNext() { Carousel::show(index, +1, WorldCupLowerImage, WorldCupLowerImagetypeimage); }
  void WordlCupLowerRight() { Carousel::show(index, -1, WorldCupLowerImage, WorldCupLowerImagetypeimage); }
  // Back to the main menu.
  void shifttostadium();
};

}  // namespace shell
