/*
 * Turns slider movement into the shown age and the button's state, skipping an unset text or
 * button, and passes the two link handlers on to SceneFlow and Links.
 */
#include "shell/AgeSetting.h"

#include "engine/core/TextFormat.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "shell/Links.h"
#include "shell/SceneFlow.h"

namespace shell {

void AgeSetting::ChangeSlider() {
  if (!sli) return;
  const float age = sli->value();
  if (txt) txt->setText(engine::text::defaultForm(age));
  if (btn) {
    // The comparison is strict: 8.0 leaves the button disabled, 8.5 enables it.
    if (auto* button = btn->getComponent<engine::Button>()) button->setInteractable(age > kYoungestRefused);
  }
}

void AgeSetting::loadNext() {
  SceneFlow::load(SceneFlow::kMainMenu);
}

void AgeSetting::PrivacyPolicy() {
  Links::open(Links::kPrivacyPolicy);
}

}  // namespace shell
