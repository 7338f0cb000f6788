#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace football {

class CoreGame;

// The score line of the result panels, "USA  2 - 1  GER", kept to the director's score while shown.
class ResultLine final : public engine::Behaviour {
 public:
  engine::Ref<CoreGame> director;
  std::string localCode;
  std::string visitCode;

  // The line for a score.
  static std::string format(const std::string& localCode, int scoreLocal, int scoreVisiting,
                            const std::string& visitCode);

  void onLateFrame() override;
};

}  // namespace football
