#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace football {

// The in-match pause button: stops everything that runs on game time, and shows the picture of the
// press that undoes it.
class PauseResumeHUD final : public engine::Behaviour {
 public:
  static void reflect(engine::TypeBuilder<PauseResumeHUD>& t) {
    t.base<engine::Behaviour>().operation("OnClick", &PauseResumeHUD::OnClick);
  }

  std::shared_ptr<engine::Sprite> pauseSprite;
  std::shared_ptr<engine::Sprite> continueSprite;

  bool paused() const { return bPaused; }

  void onStart() override;
  void OnClick();

 private:
  bool bPaused = false;
  engine::Ref<engine::Image> sprite;
};

}  // namespace football
