#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace shell {

// A button's scene load by name. Set `startScene` and it also loads that scene by itself `startDelay`
// seconds after it starts: a loading screen that takes the player on.
class LoadScene final : public engine::Behaviour {
 public:
  std::string startScene;
  float startDelay = 0.0f;

  void onStart() override;
  void LoadSceneName(const std::string& name);
};

}  // namespace shell
