#pragma once

#include <string>

#include "engine/core/Reflection.h"

namespace lib {

// Names one control of the input mapping, for components that store which control they follow.
struct ControlLink {
  std::string set;
  std::string control;
  // Kept for the link's user; the input mapping does not read it.
  int axisEdge = 0;

  static void reflect(engine::TypeBuilder<ControlLink>& type) {
    type.marker(engine::kSerializable)
        .field("set", &ControlLink::set)
        .field("control", &ControlLink::control)
        .field("axisEdge", &ControlLink::axisEdge);
  }
};

}  // namespace lib
