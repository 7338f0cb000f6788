#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace lib {

class MouseMessageRelay;
class NinesliceMeshRenderer;
class UVQuad;

// A pressable 3D button: touches on its collider press it, and it shows an up or a down look through the
// texture coordinates of its quad or the texture region of its nine-slice panel.
class QuillonUIButton : public engine::Behaviour {
 public:
  using ButtonEvent = engine::Event<QuillonUIButton&>;

  // The quad's texture coordinates for each look (corners bottom-left, bottom-right, top-right, top-left).
  std::array<engine::Vector2, 4> uvsUp{};
  std::array<engine::Vector2, 4> uvsDown{};
  // The nine-slice panel's texture region for each look.
  engine::Rect ninesliceUp{0.0f, 0.0f, 1.0f, 1.0f};
  engine::Rect ninesliceDown{0.0f, 0.0f, 1.0f, 1.0f};
  // Swap the look by itself as the button goes down and up ("auto" is a word of the language).
  bool autoLook = true;

  ButtonEvent onDown, onUp, onHold, onUpAsButton;

  bool Down() const { return _down; }
  // Going down raises onDown, going up raises onUp; setting the current value raises nothing.
  void Down(bool value);

  // Apply the up or the down look.
  void SetUp();
  void SetDown();

  // What its relay tells it. A release lifts the button on its exit, after the press if it was one.
  void OnDown();
  void OnUp();
  void OnExit();
  void OnUpAsButton();

  void onStart() override;
  // Raises onHold every frame while it is down.
  void onFrame() override;

 private:
  void look(const std::array<engine::Vector2, 4>& uvs, const engine::Rect& region);

  bool _down = false;
  engine::Ref<UVQuad> quad;
  engine::Ref<NinesliceMeshRenderer> nmr;
};

}  // namespace lib
