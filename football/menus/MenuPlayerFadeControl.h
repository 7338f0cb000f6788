#pragma once

#include <array>
#include <string_view>

#include "art/figures/HumanoidRig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace football {

// The menu's kit showcase: a figure that changes into the next team's kit every 5 seconds. A second
// figure behind it walks up in the new kit while the first fades out; then the first fades back in
// wearing it and the second goes back, unseen, for the next change.
class MenuPlayerFadeControl final : public engine::Behaviour {
 public:
  static constexpr std::array<std::string_view, 8> kTeams = {"Argentina", "EEUU",  "England", "France",
                                                             "Germany",   "Italy", "Spain",   "Brazil"};
  // The cycle: the walk-up and fade-out between kFadeOutFrom and kFadeInFrom, the fade-in up to kCycle.
  static constexpr float kFadeOutFrom = 3.0f;
  static constexpr float kFadeInFrom = 4.0f;
  static constexpr float kCycle = 5.0f;
  // How far behind the front figure the back one waits, and how fast it walks up.
  static constexpr float kBackDistance = 1.0f;
  static constexpr float kWalkSpeed = 1.0f;

  // The figure behind, and both figures' materials (this component sits on the front figure).
  engine::Ref<engine::GameObject> backGuy;
  art::HumanoidRig::Materials front;
  art::HumanoidRig::Materials back;

  // The team whose kit comes next.
  std::string_view nextTeam() const { return kTeams[team_]; }

  void onStart() override;
  void onFrame() override;

 private:
  void placeBackGuy();

  std::size_t team_ = 1;
  float t_ = 0.0f;
  float alpha_ = 1.0f;
  bool frontDressed_ = false;
};

}  // namespace football
