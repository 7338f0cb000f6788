#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace shell {

// The share button: puts the game's store link on the clipboard as plain text and says so on screen.
class SocialMedia_Sharing final : public engine::Behaviour {
 public:
  // Seconds of real time the confirmation stays on screen.
  static constexpr double kConfirmationSeconds = 2.5;

  // The text shared: the game's store page.
  std::string AppstoreLink;

  void ShareOnAllAppsInstalled();
  // The confirmation shown now; empty when none is.
  const std::string& confirmation() const;

  void onOverlay(engine::Overlay& overlay) override;

 private:
  std::string confirmation_;
  double confirmedAt_ = 0.0;
};

}  // namespace shell
