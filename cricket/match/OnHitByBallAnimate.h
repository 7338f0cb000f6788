#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace cricket {

// Makes a figure react when the ball (or anything) runs into it: its animated sprite plays the named
// animation from the start, and its audio source, if it has one, plays `sound`.
class OnHitByBallAnimate final : public engine::Behaviour {
 public:
  std::string animation;
  std::shared_ptr<const engine::AudioClip> sound;

  void onContactEnter(const engine::Contact& contact) override;
};

}  // namespace cricket
