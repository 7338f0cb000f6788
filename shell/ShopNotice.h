#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shell/Shop.h"

namespace shell {

// The shop's word to a player whose coins fall short of a ball: how many more it needs, shown for a few
// seconds of real time (the shop may open over a paused game) and gone when the shop closes.
class ShopNotice final : public engine::Behaviour {
 public:
  static constexpr float kShownSeconds = 3.0f;

  // The notice, hidden while it has nothing to say, and the text that carries its words.
  engine::Ref<engine::GameObject> note;
  engine::Ref<engine::Text> words;

  static std::string tooFewCoinsWords(int missing);
  // Speaks up whenever this item's Buy falls short, for as long as the notice lives.
  void watch(Shop& item);
  // Shows the words for `missing` coins, from now for kShownSeconds.
  void tooFewCoins(int missing);
  bool showing() const { return note && note->activeSelf(); }

  void onFrame() override;
  void onDisable() override;

 private:
  void hide();

  float shownFor_ = 0.0f;
};

}  // namespace shell
