#pragma once

#include <map>
#include <string>
#include <vector>

#include "lib/input/Control.h"
#include "lib/input/InspectorHelper.h"

namespace lib {

// A named group of controls that can be switched on and off together.
struct ControlSet : InspectorHelper {
  bool nameLocked = false;
  std::vector<Control> controls;
  // Positions in `controls` by name, built at start-up.
  std::map<std::string, std::size_t> byName;
};

}  // namespace lib
