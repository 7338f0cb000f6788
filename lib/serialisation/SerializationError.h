#pragma once

#include <stdexcept>

namespace lib {

// Raised when a value cannot be written out or read back: a type that is not serialisable, or bytes
// and texts that are truncated, damaged or hostile. The message says what and where.
class SerializationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lib
