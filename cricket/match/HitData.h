#pragma once

#include <vector>

#include "cricket/match/Hit.h"
#include "cricket/match/HitType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace cricket {

// The scene's stroke flights, one per hit type; its own position is the bat's point every stroke
// leaves from.
class HitData final : public engine::Behaviour {
 public:
  using HitType = cricket::HitType;

  // Set when the component is created.
  static inline engine::Ref<HitData> single;

  // Indexed by hit type: an entry for every type but NONE.
  std::vector<Hit> hits;

  // The flight of a stroke; none for NONE or a type the scene left out.
  static const Hit* HitForType(HitType type);

  void onCreate() override;
};

}  // namespace cricket
