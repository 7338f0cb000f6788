#pragma once

#include <string>

namespace lib {

// The base of the library's data assets: shared, named objects that scenes refer to and that hold data
// rather than run in a scene.
class QuillonScriptable {
 public:
  virtual ~QuillonScriptable() = default;

  // The asset's name, for logs.
  std::string name;
};

}  // namespace lib
