/*
 * Paints the advert network's current state onto the overlay: a full-screen card if one is shown,
 * otherwise the banner if that is showing. Positions are mostly fractions of the screen or of an
 * enclosing rectangle, with y growing upwards from the bottom edge. Shapes are painted back to
 * front, so the order of the draw calls decides what covers what.
 */
#include "shell/HouseAdView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/HouseAdNetwork.h"
#include "engine/render/Texture.h"
#include "engine/ui/Overlay.h"
#include "shell/HouseCard.h"

namespace shell {

namespace {

using engine::Color;
using engine::Rect;

// A white disc with a soft edge, tinted when drawn: balls on the cards.
std::shared_ptr<engine::Texture> disc() {
  // Built once and shared by every ball; white pixels let the draw colour alone set the tint.
  static const std::shared_ptr<engine::Texture> texture = [] {
    constexpr int kSize = 64;
    auto made = engine::Texture::create(kSize, kSize);
    // The middle of 64 pixels falls between two of them, at 31.5, which keeps the disc
    // symmetrical.
    const float centre = (kSize - 1) / 2.0f;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float d = std::hypot(x - centre, y - centre);
        // Alpha is the distance left to the rim, clamped: full up to 30.5 pixels from the centre,
        // fading to 0 at 31.5, and still 0 in the corners, where the difference is negative.
        made->setPixel(x, y, Color(1, 1, 1, std::clamp(centre - d, 0.0f, 1.0f)));
      }
    }
    made->setName("house-advert-disc");
    return made;
  }();
  return texture;
}

void drawBall(engine::Overlay& overlay, float cx, float cy, float radius, Color color) {
  overlay.drawTexture(Rect(cx - radius, cy - radius, 2 * radius, 2 * radius), disc(), color);
}

// A goal seen from the penalty spot, its net, and a ball on its way in.
void drawGoal(engine::Overlay& overlay, const Rect& area, Color accent) {
  // The 2% thickness takes over once the area is wider than 150 pixels; below that the posts stay
  // 3 pixels thick.
  const float post = std::max(3.0f, area.width * 0.02f);
  const float width = area.width * 0.8f;
  const float height = area.height * 0.7f;
  const float left = area.x + (area.width - width) / 2;
  const float bottom = area.y + area.height * 0.12f;
  const Color net(1, 1, 1, 0.22f);
  // Counting from 1 to 9 leaves both edges to the posts. Multiplying by the float width before
  // dividing avoids an integer division.
  for (int i = 1; i < 10; ++i) overlay.fillRect(Rect(left + width * i / 10, bottom, 1.5f, height), net);
  for (int i = 1; i < 6; ++i) overlay.fillRect(Rect(left, bottom + height * i / 6, width, 1.5f), net);
  // The posts stand outside the net and rise one thickness above it, so they meet the crossbar
  // with filled corners.
  overlay.fillRect(Rect(left - post, bottom, post, height + post), Color::white());
  overlay.fillRect(Rect(left + width, bottom, post, height + post), Color::white());
  overlay.fillRect(Rect(left - post, bottom + height, width + 2 * post, post), Color::white());
  overlay.fillRect(Rect(area.x, bottom - post, area.width, post * 0.8f), Color(1, 1, 1, 0.6f));
  drawBall(overlay, left + width * 0.78f, bottom + height * 0.7f, height * 0.11f, Color::white());
  // Same centre as the white ball and drawn after it, so the accent shows as a core.
  drawBall(overlay, left + width * 0.78f, bottom + height * 0.7f, height * 0.05f, accent);
}

// Three stumps with their bails, a bat and a red ball.
void drawWicket(engine::Overlay& overlay, const Rect& area, Color accent) {
  const float stump = std::max(4.0f, area.width * 0.03f);
  const float height = area.height * 0.72f;
  const float bottom = area.y + area.height * 0.12f;
  const float centre = area.x + area.width * 0.42f;
  const Color wood(0.93f, 0.83f, 0.62f, 1);
  // Stump centres lie 2.2 widths apart; with a width of 10 the left edges fall at centre - 27,
  // centre - 5 and centre + 17.
  for (int i = -1; i <= 1; ++i)
    overlay.fillRect(Rect(centre + i * stump * 2.2f - stump / 2, bottom, stump, height), wood);
  // Each bail spans from an outer stump to the middle one, leaving a gap of 0.4 stump widths
  // between the two.
  overlay.fillRect(Rect(centre - stump * 2.6f, bottom + height, stump * 2.4f, stump * 0.6f), wood);
  overlay.fillRect(Rect(centre + stump * 0.2f, bottom + height, stump * 2.4f, stump * 0.6f), wood);
  overlay.fillRect(Rect(area.x, bottom - stump * 0.5f, area.width, stump * 0.5f), Color(1, 1, 1, 0.6f));
  const float batX = area.x + area.width * 0.72f;
  overlay.fillRect(Rect(batX, bottom + height * 0.1f, stump * 2.2f, height * 0.62f), wood);
  // The handle starts where the blade ends, at 0.72 of the height, and is centred on it: 0.7 + 0.8
  // + 0.7 makes the blade's 2.2.
  overlay.fillRect(Rect(batX + stump * 0.7f, bottom + height * 0.72f, stump * 0.8f, height * 0.3f), accent);
  drawBall(overlay, area.x + area.width * 0.2f, bottom + height * 0.45f, height * 0.07f,
           Color(0.78f, 0.1f, 0.1f, 1));
}

void drawCard(engine::Overlay& overlay, const engine::HouseAdNetwork& network, const HouseCard& card) {
  const float w = overlay.screenWidth();
  const float h = overlay.screenHeight();
  // A darkened background colour fills the whole screen first, so the panel stands out against it.
  overlay.fillRect(Rect(0, 0, w, h), card.background * Color(0.55f, 0.55f, 0.55f, 1));
  const Rect panel(w * 0.12f, h * 0.1f, w * 0.76f, h * 0.8f);
  overlay.fillRect(panel, card.background);
  overlay.fillRect(Rect(panel.x, panel.y + panel.height - h * 0.02f, panel.width, h * 0.02f), card.accent);

  // Text follows the screen height, truncated to whole sizes: at 720 pixels the title is 61 and
  // the other text 27.
  const int titleSize = static_cast<int>(h * 0.085f);
  const int textSize = static_cast<int>(h * 0.038f);
  overlay.drawLabel(Rect(panel.x, panel.y + panel.height * 0.78f, panel.width, panel.height * 0.17f),
                    card.title, titleSize, card.accent, engine::TextAnchor::MiddleCenter, true, false);
  overlay.drawLabel(Rect(panel.x, panel.y + panel.height * 0.68f, panel.width, panel.height * 0.1f),
                    card.tagline, textSize, Color::white(), engine::TextAnchor::MiddleCenter);

  // The picture fills 0.24 to 0.66 of the panel's height, between the button's top at 0.19 and the
  // tagline's bottom at 0.68.
  const Rect picture(panel.x + panel.width * 0.25f, panel.y + panel.height * 0.24f, panel.width * 0.5f,
                     panel.height * 0.42f);
  // Any value other than GoalAndBall draws the wicket, so a further Picture value needs its own
  // branch here.
  if (card.picture == HouseCard::Picture::GoalAndBall) {
    drawGoal(overlay, picture, card.accent);
  } else {
    drawWicket(overlay, picture, card.accent);
  }

  const Rect button(panel.x + panel.width * 0.3f, panel.y + panel.height * 0.07f, panel.width * 0.4f,
                    panel.height * 0.12f);
  overlay.fillRect(button, card.accent);
  // The label takes the background colour because the button beneath it is filled with the accent.
  overlay.drawLabel(button, card.action, textSize, card.background, engine::TextAnchor::MiddleCenter, true,
                    false);

  const int smallSize = static_cast<int>(h * 0.026f);
  // The label's top lies 0.03 of the screen height below the panel's top, clear of the accent
  // strip, which takes 0.02.
  overlay.drawLabel(Rect(panel.x + 12, panel.y + panel.height - h * 0.07f, panel.width * 0.3f, h * 0.04f),
                    "AD", smallSize, Color(1, 1, 1, 0.7f), engine::TextAnchor::MiddleLeft, true, false);
  const int left = network.videoSecondsLeft();
  // Zero seconds left already gives the closing hint. The text sits below the panel, which starts
  // at a tenth of the screen height.
  const std::string hint =
      left > 0 ? "Video ends in " + std::to_string(left) + " s" : "Click or press any key to close";
  overlay.drawLabel(Rect(panel.x, h * 0.02f, panel.width, h * 0.06f), hint, smallSize, Color(1, 1, 1, 0.8f),
                    engine::TextAnchor::MiddleCenter);
}

void drawBanner(engine::Overlay& overlay) {
  const float w = overlay.screenWidth();
  const float strip = HouseAdView::bannerHeight(overlay.screenHeight());
  // The banner borrows its accent from the first card, so reordering the cards recolours it.
  const HouseCard& card = HouseCard::cards().front();
  overlay.fillRect(Rect(0, 0, w, strip), Color(0.06f, 0.08f, 0.1f, 0.92f));
  overlay.fillRect(Rect(0, strip - 3, w, 3), card.accent);
  overlay.drawLabel(Rect(0, 0, w, strip), HouseCard::kBannerText, static_cast<int>(strip * 0.42f),
                    card.accent, engine::TextAnchor::MiddleCenter, true, false);
}

}  // namespace

// drawBanner takes its strip from this same function, so space reserved by callers matches what is
// drawn. A 480-pixel screen would give 36 and gets the minimum of 40; 720 gives 54.
float HouseAdView::bannerHeight(float screenHeight) {
  return std::max(40.0f, screenHeight * 0.075f);
}

void HouseAdView::draw(engine::Overlay& overlay, const engine::HouseAdNetwork& network) {
  if (const std::optional<std::size_t> card = network.shownCard()) {
    // The remainder keeps any card number inside the table: with two cards, number 3 shows the
    // second.
    drawCard(overlay, network, HouseCard::cards()[*card % HouseCard::cards().size()]);
  } else if (network.bannerShowing()) {
    drawBanner(overlay);
  }
}

}  // namespace shell
