#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class TextMesh;
}  // namespace engine

namespace cricket {

// A text that mirrors a screen text: the batters' runs beside the pitch follow their lines of the
// batting card, and a panel can repeat what the scoreboard says. Its own text is the object's text in
// the world or on the screen. Pointing `shadowTarget` at another text makes it follow that one.
class ShadowTextMesh final : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> shadowTarget;

  void onStart() override;
  void onFrame() override;

 private:
  std::string lastText_;
  engine::Ref<engine::TextMesh> myMesh_;
  engine::Ref<engine::Text> myText_;
};

}  // namespace cricket
