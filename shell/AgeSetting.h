#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace shell {

// The age slider of the age gate: the continue button works only for an age above the youngest allowed.
class AgeSetting final : public engine::Behaviour {
 public:
  // The age at and below which the continue button stays disabled.
  static constexpr float kYoungestRefused = 8.0f;

  // The age slider.
  engine::Ref<engine::Slider> sli;
  // The text that shows the chosen age.
  engine::Ref<engine::Text> txt;
  // The continue button object.
  engine::Ref<engine::GameObject> btn;

  // The slider moved: show the age and enable the button above kYoungestRefused.
  void ChangeSlider();
  // Goes on to the main menu.
  void loadNext();
  // Opens the privacy policy in the browser.
  void PrivacyPolicy();
};

}  // namespace shell
