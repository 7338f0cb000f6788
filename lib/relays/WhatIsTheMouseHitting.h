#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace lib {

// A ray-debugging aid: when the left mouse button goes down, logs every collider under the pointer.
class WhatIsTheMouseHitting : public engine::Behaviour {
 public:
  // Empty: the main camera.
  engine::Ref<engine::Camera> from;

  void onFrame() override;
};

}  // namespace lib
