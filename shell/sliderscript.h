#pragma once

#include "engine/core/Behaviour.h"
#include "shell/Carousel.h"

namespace shell {

// Two picture slots paged through one list, sharing one index.
class sliderscript final : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> firstone;
  engine::Ref<engine::Image> secondone;
  Carousel::Pictures ImageList;
  int index = 0;

  void NextImage() { Carousel::show(index, +1, ImageList, firstone); }
  void PreviousImage() { Carousel::show(index, -1, ImageList, firstone); }
  void NextImage1() { Carousel::show(index, +1, ImageList, secondone); }
  void PreviousImage1() { Carousel::show(index, -1, ImageList, secondone); }
};

}  // namespace shell
