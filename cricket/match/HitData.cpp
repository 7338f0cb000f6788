/*
 * Finds a stroke's flight in the scene's list; the pointer returned holds only until `hits` is
 * resized.
 */
#include "cricket/match/HitData.h"

#include "lib/extensions/ArrayExtensions.h"

namespace cricket {

const Hit* HitData::HitForType(HitType type) {
  if (!single) return nullptr;
  const int index = int(type);
  if (!lib::IsValidIndexFor(index, single->hits)) return nullptr;
  return &single->hits[std::size_t(index)];
}

void HitData::onCreate() {
  single = this;
}

}  // namespace cricket
