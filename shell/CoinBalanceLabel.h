#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace shell {

// Shows the shop's coin balance on a text, kept up to date every frame (a buy, a reward or another
// screen may change it at any time).
class CoinBalanceLabel final : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;

  void onLateFrame() override;
};

}  // namespace shell
