/*
 * Presses buttons with simulated fingers and checks both the events they raise and the picture
 * they show. A button swaps between an up and a down look on the quad or the nine-slice panel
 * beside it, by changing texture coordinates. Releasing over the button raises the press before
 * the up, whereas sliding off raises the up alone. Events come only with a real change of state,
 * apart from the hold, which repeats each frame.
 */
#include <gtest/gtest.h>

#include "lib/nineslice/NinesliceMeshRenderer.h"
#include "lib/relays/QuillonUIButton.h"
#include "lib/uvanim/UVQuad.h"
#include "tests/lib/relays/RelayRig.h"

namespace {

using engine::Vector2;
using Events = std::vector<std::string>;

// Up shows the lower half of the texture, down the upper half.
constexpr std::array<Vector2, 4> kUpUvs{Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 0.5f}, Vector2{0, 0.5f}};
constexpr std::array<Vector2, 4> kDownUvs{Vector2{0, 0.5f}, Vector2{1, 0.5f}, Vector2{1, 1}, Vector2{0, 1}};
// The same two halves as above in the form the panel takes, x, y, width and height: the upper one
// starts at 0.5 and is 0.5 high.
constexpr engine::Rect kUpRegion{0, 0, 1, 0.5f};
constexpr engine::Rect kDownRegion{0, 0.5f, 1, 0.5f};

class QuillonUIButtonTest : public ::testing::Test {
 protected:
  lib::QuillonUIButton& button(const std::string& name, float x) {
    auto& made = rig.box(name, x).addComponent<lib::QuillonUIButton>();
    made.uvsUp = kUpUvs;
    made.uvsDown = kDownUvs;
    made.ninesliceUp = kUpRegion;
    made.ninesliceDown = kDownRegion;
    // The three events share a signature, so one loop subscribes them all and tags each with its
    // word. The word is captured by value because it ends with each turn of the loop.
    for (auto [event, word] : {std::pair{&made.onDown, "down"}, std::pair{&made.onUp, "up"},
                               std::pair{&made.onUpAsButton, "press"}}) {
      event->subscribe([this, word](lib::QuillonUIButton& from) {
        heard.push_back(from.gameObject().name() + " " + word);
      });
    }
    made.onHold.subscribe([this](lib::QuillonUIButton&) { ++holds; });
    return made;
  }
  testing_support::RelayRig rig;
  Events heard;
  int holds = 0;
};

TEST_F(QuillonUIButtonTest, APressShowsTheDownLookAndEndsWithThePressBeforeTheUp) {
  lib::QuillonUIButton& quadButton = button("Quad", -3.0f);
  // The quad is added after the button, so the button has to find it later than its own creation;
  // the first step is enough.
  auto& quad = quadButton.gameObject().addComponent<lib::UVQuad>();
  lib::QuillonUIButton& panelButton = button("Panel", 3.0f);
  auto& panel = panelButton.gameObject().addComponent<lib::NinesliceMeshRenderer>();
  rig.test.step();
  EXPECT_EQ(quad.uvs, kUpUvs) << "the up look from the start";
  EXPECT_EQ(panel.uvRegion, kUpRegion);

  rig.fingers.touchDown(0, rig.screenPoint(-3.0f));
  // A second finger on the other button shows that the two presses are tracked apart: lifting the
  // first finger later leaves the panel down.
  rig.fingers.touchDown(1, rig.screenPoint(3.0f));
  rig.test.step();
  EXPECT_EQ(heard, (Events{"Quad down", "Panel down"}));
  EXPECT_EQ(quad.uvs, kDownUvs);
  EXPECT_EQ(panel.uvRegion, kDownRegion);
  rig.test.step(2);
  EXPECT_FLOAT_EQ(panel.panelMesh()->uv()[0].y, 0.5f) << "the panel rebuilt with its new region";
  // Two buttons held over the two steps above make at least four.
  EXPECT_GE(holds, 4) << "each held button, every frame";

  heard.clear();
  rig.fingers.touchUp(0, rig.screenPoint(-3.0f));
  rig.test.step();
  EXPECT_EQ(heard, (Events{"Quad press", "Quad up"}));
  EXPECT_EQ(quad.uvs, kUpUvs);
  EXPECT_TRUE(panelButton.Down());
  EXPECT_FALSE(quadButton.Down());
}

TEST_F(QuillonUIButtonTest, LeavingTheButtonLiftsItWithoutAPressAndRepeatsRaiseNothing) {
  lib::QuillonUIButton& pressed = button("Button", 0.0f);
  // Set before the first step, in which the up look would otherwise be applied.
  pressed.autoLook = false;
  auto& quad = pressed.gameObject().addComponent<lib::UVQuad>();
  rig.test.step();
  EXPECT_EQ(quad.uvs, (std::array<Vector2, 4>{})) << "no look of its own without autoLook";
  rig.fingers.touchDown(0, rig.screenPoint(0.0f));
  rig.test.step();
  // The finger is still down but has left the button, so the up comes without a press.
  rig.fingers.touchMove(0, rig.screenPoint(5.0f));
  rig.test.step();
  EXPECT_EQ(heard, (Events{"Button down", "Button up"}));
  // The button is already up, so this raises nothing. Of the two calls that follow, just the first
  // changes the state, which adds a single "down".
  pressed.Down(false);
  pressed.Down(true);
  pressed.Down(true);
  EXPECT_EQ(heard, (Events{"Button down", "Button up", "Button down"}));
}

}  // namespace
