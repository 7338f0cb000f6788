#pragma once

namespace lib {

// What feeds a control: keys and named axes both, or keys alone.
enum class AxisType { Axis = 0, Keys = 1 };

}  // namespace lib
