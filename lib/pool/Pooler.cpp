/*
 * Routes a copy request by whether the source carries a Pooler, which then serves as the template
 * whose clone list is searched; other objects are cloned directly and not tracked.
 */
#include "lib/pool/Pooler.h"

namespace lib {

engine::GameObject& Pooler::Instantiate(const engine::GameObject& toInstantiate, engine::Vector3 position,
                                        engine::Quaternion rotation) {
  Pooler* poolTemplate = toInstantiate.getComponent<Pooler>();
  if (!poolTemplate) return toInstantiate.world().clone(toInstantiate, position, rotation);
  return PoolMaster::GetOne(*poolTemplate, position, rotation).gameObject();
}

}  // namespace lib
