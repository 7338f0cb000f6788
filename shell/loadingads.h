#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace shell {

// The overlay that covers a scene while it starts: a full-screen advert a moment in, then it goes and
// the scene's sound starts.
class loadingads final : public engine::Behaviour {
 public:
  static constexpr int kFrameRate = 60;
  static constexpr float kAdvertDelay = 0.9f;
  static constexpr float kCoverSeconds = 2.8f;
  static constexpr float kUncoverDelay = 0.3f;

  // Activated when the overlay goes.
  engine::Ref<engine::GameObject> sound;
  // When set, fills from empty to full while the overlay is up, so the wait is seen to move.
  engine::Ref<engine::Image> progress;

  void onStart() override;
  void onFrame() override;
  void showInter();

 private:
  double startedAt_ = 0.0;
};

}  // namespace shell
