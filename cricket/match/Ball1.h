#pragma once

#include "lib/QuillonBehaviour.h"

namespace cricket {

// The cricket ball: it vanishes when it reaches the edge of play and shows again at the next release.
class Ball1 final : public lib::QuillonBehaviour {
 public:
  // Colliders with this tag mark the edge of play.
  static constexpr const char* kHideTag = "HideBall";

  void onContactEnter(const engine::Contact& contact) override;
};

}  // namespace cricket
