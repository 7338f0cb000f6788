#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace cricket {

// The display of one knockout pairing: both names and a win and a loss mark per side.
struct BracketUI {
  engine::Ref<engine::Text> teamName1;
  engine::Ref<engine::Text> teamName2;
  engine::Ref<engine::GameObject> enableOnWin1;
  engine::Ref<engine::GameObject> enableOnLoss1;
  engine::Ref<engine::GameObject> enableOnWin2;
  engine::Ref<engine::GameObject> enableOnLoss2;
};

}  // namespace cricket
