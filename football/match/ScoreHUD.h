#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace football {

class CoreGame;

// The score on screen: the local goals, four spaces, the visiting goals.
class ScoreHUD final : public engine::Behaviour {
 public:
  engine::Ref<CoreGame> coreGame;

  // "2    1" for two to one.
  static std::string format(int scoreLocal, int scoreVisiting);

  // What the score display shows; also written to the text element on its object, when there is one.
  const std::string& text() const { return text_; }

  void onStart() override;
  void onLateFrame() override;

 private:
  std::string text_ = format(0, 0);
};

}  // namespace football
