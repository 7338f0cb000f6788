#include "lib/sprites/SpriteSheet.h"

#include "lib/extensions/ArrayExtensions.h"

namespace lib {

int SpriteSheet::indexOf(const std::string& name) const {
  for (int i = static_cast<int>(animations.size()) - 1; i >= 0; --i) {
    if (animations[std::size_t(i)].name == name) return i;
  }
  return -1;
}

std::shared_ptr<engine::Sprite> SpriteSheet::spriteAt(int index) const {
  return IsValidIndexFor(index, sprites) ? sprites[std::size_t(index)] : nullptr;
}

}  // namespace lib
