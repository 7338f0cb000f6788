#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace football {

// Shows a tip drawn at random each time its object is shown.
class TipsTeller final : public engine::Behaviour {
 public:
  static constexpr const char* kPrefix = "Tip : ";

  // The tips; at least one.
  std::vector<std::string> s;

  void onEnable() override;
};

}  // namespace football
