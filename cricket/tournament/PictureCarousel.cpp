/*
 * Steps an index through the picture list and puts the picture at that index on the image.
 */
#include "cricket/tournament/PictureCarousel.h"

#include "engine/ui/Image.h"

namespace cricket {

void PictureCarousel::turn(int step) {
  const int count = int(pictures.size());
  if (count == 0) return;
  position += step;
  // With three pictures, 2 + 1 wraps to 0 and 0 - 1 wraps to 2.
  if (position >= count) position = 0;
  if (position < 0) position = count - 1;
  if (image) image->setSprite(pictures[std::size_t(position)]);
}

}  // namespace cricket
