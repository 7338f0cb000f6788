/*
 * Copies the link to the clipboard, traces the attempt, and keeps a success or failure message
 * with the time of the press. The overlay pass asks for the current message and draws it until its
 * time is up, so expiry needs no timer or clearing step.
 */
#include "shell/SocialMedia_Sharing.h"

#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Overlay.h"

namespace shell {

namespace {

// The getter returns a reference, so its empty answer must be an object that outlives the call.
const std::string kNothing;

}  // namespace

void SocialMedia_Sharing::ShareOnAllAppsInstalled() {
  const std::string& subject = gameObject().name();
  const bool copied = engine::Clipboard::setText(AppstoreLink);
  engine::trace::event("share", {{"subject", subject}, {"text", AppstoreLink}, {"copied", copied}});
  confirmation_ = copied ? "Link copied - paste it to share " + subject : "Could not reach the clipboard";
  confirmedAt_ = gameObject().world().time().realTimeSinceStartup();
}

const std::string& SocialMedia_Sharing::confirmation() const {
  const double now = gameObject().world().time().realTimeSinceStartup();
  // A press at 10.0 seconds shows its message until just before 12.5. Before any press the stored
  // message is still empty, so a start time of 0 shows nothing.
  return now - confirmedAt_ < kConfirmationSeconds ? confirmation_ : kNothing;
}

void SocialMedia_Sharing::onOverlay(engine::Overlay& overlay) {
  const std::string& text = confirmation();
  if (text.empty()) return;
  const float w = overlay.screenWidth();
  const float h = overlay.screenHeight();
  const engine::Rect box(w * 0.25f, h * 0.12f, w * 0.5f, h * 0.08f);
  overlay.fillRect(box, engine::Color(0.05f, 0.07f, 0.1f, 0.9f));
  overlay.drawLabel(box, text, static_cast<int>(h * 0.032f), engine::Color::white(),
                    engine::TextAnchor::MiddleCenter);
}

}  // namespace shell
