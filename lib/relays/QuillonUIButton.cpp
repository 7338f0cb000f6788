/*
 * Turns the messages of a mouse relay into button events and swaps the look to match. onStart
 * finds the renderers and, on an object with a collider, subscribes to the relay. The handlers
 * then change _down through Down(bool), which raises onDown or onUp, while onFrame raises onHold
 * as long as _down stays set.
 */
#include "lib/relays/QuillonUIButton.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "lib/extensions/HierarchyExtensions.h"
#include "lib/nineslice/NinesliceMeshRenderer.h"
#include "lib/relays/MouseMessageRelay.h"
#include "lib/uvanim/UVQuad.h"

namespace lib {

void QuillonUIButton::onStart() {
  quad = getComponent<UVQuad>();
  nmr = getComponent<NinesliceMeshRenderer>();
  if (getComponent<engine::Collider>()) {
    auto& relay = GetOrAddComponent<MouseMessageRelay>(gameObject());
    relay.OnDown.subscribe(*this, [this](MouseMessageRelay&) { OnDown(); });
    relay.OnExit.subscribe(*this, [this](MouseMessageRelay&) { OnExit(); });
    relay.OnUp.subscribe(*this, [this](MouseMessageRelay&) { OnUp(); });
    relay.OnUpAsButton.subscribe(*this, [this](MouseMessageRelay&) { OnUpAsButton(); });
  }
  if (autoLook) SetUp();
}

void QuillonUIButton::onFrame() {
  if (_down) onHold.raise(*this);
}

// Handlers run before _down is stored, so Down() read inside an onDown handler still gives false.
void QuillonUIButton::Down(bool value) {
  if (value == _down) return;
  if (value) {
    onDown.raise(*this);
  } else {
    onUp.raise(*this);
  }
  _down = value;
}

void QuillonUIButton::SetUp() {
  look(uvsUp, ninesliceUp);
}

void QuillonUIButton::SetDown() {
  look(uvsDown, ninesliceDown);
}

// Either renderer may be missing, so each is checked on its own.
void QuillonUIButton::look(const std::array<engine::Vector2, 4>& uvs, const engine::Rect& region) {
  if (quad) quad->SetUVS(uvs);
  if (nmr) {
    nmr->uvRegion = region;
    nmr->refresh = true;
  }
}

void QuillonUIButton::OnDown() {
  if (autoLook) SetDown();
  Down(true);
}

void QuillonUIButton::OnUp() {
  // The relay tells a release as Up, then UpAsButton if it was a press, then Exit: the lift waits for
  // those, so a press is heard before the button goes up.
  if (autoLook) SetUp();
}

void QuillonUIButton::OnExit() {
  if (autoLook) SetUp();
  Down(false);
}

// The press is raised while _down is still true; Down(false) then raises onUp, and the exit that
// follows finds nothing left to change.
void QuillonUIButton::OnUpAsButton() {
  if (autoLook) SetUp();
  onUpAsButton.raise(*this);
  Down(false);
}

}  // namespace lib
