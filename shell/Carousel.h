#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace shell {

// The step of a picture carousel: the shared index moved one place and wrapped inside the length of
// the list being shown, which may differ from the list the index last moved through.
class Carousel {
 public:
  using Pictures = std::vector<std::shared_ptr<engine::Sprite>>;

  // index + 1, back to 0 at `length`.
  static int next(int index, int length);
  // index - 1, to the last place below 0 (or when the index lies beyond this list).
  static int previous(int index, int length);
  // Moves `index` by `step` (+1 or -1) inside `pictures` and shows that picture in `slot`.
  static void show(int& index, int step, const Pictures& pictures, const engine::Ref<engine::Image>& slot);
};

}  // namespace shell
