#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Rigidbody;
class Transform;
}  // namespace engine

namespace lib {

// The base of the library's scene components: keeps handles to the parts of its object that they use
// most, and hands the visual effects below it over when it is disabled, so they can fade out on
// their own. A derived type that overrides onCreate or onDisable calls this type's first.
class QuillonBehaviour : public engine::Behaviour {
 public:
  // The own transform, rigid body and screen rectangle, each empty when the object has none.
  engine::Ref<engine::Transform> tx;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::RectTransform> rt;

  void onCreate() override;
  void onDisable() override;
};

}  // namespace lib
