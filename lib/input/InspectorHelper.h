#pragma once

#include <string>

namespace lib {

// What the named pieces of the input mapping share: the name they are looked up by, and whether their
// entry is unfolded in an editor.
struct InspectorHelper {
  bool inspectorOpen = false;
  std::string name;
};

}  // namespace lib
