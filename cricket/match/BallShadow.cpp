/*
 * Moves the shadow under the ball each late frame, or hides it while the ball is unset or
 * inactive.
 */
#include "cricket/match/BallShadow.h"

#include "cricket/match/Ball1.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace cricket {

void BallShadow::onLateFrame() {
  const Ball1* inPlay = ball.get();
  const bool shown = inPlay != nullptr && inPlay->gameObject().activeInHierarchy();
  // Only the renderer is switched off; this object stays active to show the shadow again.
  if (auto* renderer = getComponent<engine::SpriteRenderer>()) renderer->setEnabled(shown);
  if (!shown) return;
  engine::Vector3 beneath = inPlay->transform().position();
  beneath.y = lift;
  transform().setPosition(beneath);
}

}  // namespace cricket
