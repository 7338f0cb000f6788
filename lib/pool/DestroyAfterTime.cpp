/*
 * Each enabling asks for a delayed removal; a time of 0 or less removes at once.
 */
#include "lib/pool/DestroyAfterTime.h"

#include "lib/pool/PoolMaster.h"

namespace lib {

void DestroyAfterTime::onEnable() {
  PoolMaster::Destroy(&gameObject(), time);
}

}  // namespace lib
