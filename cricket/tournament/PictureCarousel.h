#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace cricket {

// Pages an image through a list of pictures with next and previous, wrapping at both ends. The image
// shows what the scene set until the first page turn.
struct PictureCarousel {
  engine::Ref<engine::Image> image;
  std::vector<std::shared_ptr<engine::Sprite>> pictures;
  int position = 0;

  void Next() { turn(+1); }
  void Previous() { turn(-1); }

 private:
  // Without pictures there is nothing to page to.
  void turn(int step);
};

}  // namespace cricket
