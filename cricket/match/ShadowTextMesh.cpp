/*
 * Mirrors another text into the mesh or text component beside it, whichever exist.
 */
#include "cricket/match/ShadowTextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace cricket {

void ShadowTextMesh::onStart() {
  myMesh_ = getComponent<engine::TextMesh>();
  myText_ = getComponent<engine::Text>();
}

void ShadowTextMesh::onFrame() {
  const engine::Text* target = shadowTarget.get();
  // Compares with the last copy, so the components are written only when the words change.
  if (target == nullptr || target->text() == lastText_) return;
  lastText_ = target->text();
  if (myMesh_) myMesh_->setText(lastText_);
  if (myText_) myText_->setText(lastText_);
}

}  // namespace cricket
