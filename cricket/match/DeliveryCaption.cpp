/*
 * Each frame, shows or hides the caption according to whether the match has a ball in flight, and
 * writes that ball's delivery name in capitals.
 */
#include "cricket/match/DeliveryCaption.h"

#include <cctype>
#include <string>

#include "cricket/match/GameManager1.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace cricket {

void DeliveryCaption::onFrame() {
  engine::Text* text = caption.get();
  if (text == nullptr) return;
  const GameManager1* match = director.get();
  const Pitch* pitch = match != nullptr && match->ballInFlight() ? match->currentPitch() : nullptr;
  engine::GameObject* shown = plate.get();
  (shown != nullptr ? *shown : text->gameObject()).setActive(pitch != nullptr);
  if (pitch == nullptr) return;
  std::string name = pitch->name;
  // toupper is undefined for negative values other than EOF, hence the cast.
  for (char& letter : name) letter = char(std::toupper(static_cast<unsigned char>(letter)));
  text->setText(name);
}

}  // namespace cricket
