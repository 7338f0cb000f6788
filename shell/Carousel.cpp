#include "shell/Carousel.h"

namespace shell {

int Carousel::next(int index, int length) {
  if (length <= 0) return index;
  const int moved = index + 1;
  return moved >= length ? 0 : moved;
}

int Carousel::previous(int index, int length) {
  if (length <= 0) return index;
  const int moved = index - 1;
  // An index left beyond this list by a longer one comes back in at this list's end.
  return moved < 0 || moved >= length ? length - 1 : moved;
}

void Carousel::show(int& index, int step, const Pictures& pictures, const engine::Ref<engine::Image>& slot) {
  const int length = static_cast<int>(pictures.size());
  if (length == 0) return;
  index = step > 0 ? next(index, length) : previous(index, length);
  if (slot) slot->setSprite(pictures[static_cast<std::size_t>(index)]);
}

}  // namespace shell
