#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "lib/relays/MouseMessageRelay.h"

namespace lib {

// Casts a ray from its camera through every touch each frame and tells the relay on the collider it
// hits what the touch did there. Each touch index keeps the relay it was over in the last frame, so a
// touch that comes onto another relay or leaves all of them is told to both sides, and a press counts
// only for a touch that began on a relay and never left it.
class TouchProjector : public engine::Behaviour {
 public:
  // Touch slots: touches beyond them are not followed.
  static constexpr int touchBuffer = 20;

  TouchProjector() = default;
  // A copy follows no touches yet.
  TouchProjector(const TouchProjector& other) : engine::Behaviour(other) {}

  void AddRelay(MouseMessageRelay& relay);
  void RemoveRelay(MouseMessageRelay& relay);

  void onCreate() override;
  void onFrame() override;

 private:
  void dispatch(int index, const engine::Touch& touch);

  std::array<engine::Ref<MouseMessageRelay>, touchBuffer> lastRelays;
  // Kept for relays that ask to be known; the dispatch follows the rays only.
  std::vector<engine::Ref<MouseMessageRelay>> listeners;
  std::array<bool, touchBuffer> buttonTracker{};
  std::uint32_t castMask = 0xffffffffu;
  engine::Ref<engine::Camera> myCam;
};

}  // namespace lib
