/*
 * Draws a coloured strip with the warning on each overlay pass while the watched store reports
 * failing saves, and draws nothing otherwise.
 */
#include "shell/SaveProblemNotice.h"

#include <algorithm>

#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Overlay.h"

namespace shell {

namespace {

constexpr engine::Color kStrip{0.7f, 0.12f, 0.12f, 0.94f};
constexpr float kSmallestStrip = 26.0f;
constexpr float kStripShare = 0.045f;

}  // namespace

void SaveProblemNotice::onOverlay(engine::Overlay& overlay) {
  const engine::PreferenceStore& watched = store ? *store : engine::PreferenceStore::global();
  if (!watched.saveFailing()) return;
  const float w = overlay.screenWidth();
  const float h = overlay.screenHeight();
  // A screen 1080 high gives a strip of 48.6; below a height of about 578 the share would fall
  // under 26, so the minimum takes over.
  const float strip = std::max(kSmallestStrip, h * kStripShare);
  const engine::Rect area(0, h - strip, w, strip);
  overlay.fillRect(area, kStrip);
  overlay.drawLabel(area, kWords, static_cast<int>(strip * 0.52f), engine::Color::white(),
                    engine::TextAnchor::MiddleCenter, true, false);
}

}  // namespace shell
