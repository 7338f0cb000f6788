/*
 * Draws a skin's custom styles in a preview list and checks the layout from the screen's draw
 * list. Two styles copied from the box style get a different name and background, the preview is
 * drawn in one step, and the commands are then searched by colour.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/GuiSkin.h"
#include "lib/extensions/GuiExtensions.h"
#include "tests/support/GuiProbe.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(GuiExtensionsTest, PreviewStylesShowsEveryCustomStyleBesideItsName) {
  engine::Screen::setSize(800, 600);
  testing_support::TestWorld test;
  engine::GuiSkin skin = engine::GuiSkin::standard();
  skin.name = "Preview";
  for (const engine::Color colour : {engine::Color::red(), engine::Color::green()}) {
    engine::GuiStyle style = skin.box;
    style.name = colour == engine::Color::red() ? "Alarm" : "Calm";
    // The colour is what ties a draw command back to its style, so it must differ between the
    // styles.
    style.normal.background = colour;
    skin.customStyles.push_back(style);
  }
  test.create("Gui").addComponent<testing_support::GuiProbe>().draw = [&](engine::ImmediateGui& gui) {
    lib::PreviewStyles(gui, skin);
  };
  test.step();
  const auto& commands = test.runtime().screenDrawList().commands();
  const auto sample = [&](engine::Color colour) {
    return std::find_if(commands.begin(), commands.end(),
                        [&](const engine::ScreenDrawList::Command& c) { return c.color == colour; });
  };
  ASSERT_NE(sample(engine::Color::red()), commands.end());
  ASSERT_NE(sample(engine::Color::green()), commands.end());
  const auto& alarm = *sample(engine::Color::red());
  // The scroll view's margin, then the name field and the sample, each with 2 pixels of margin.
  EXPECT_FLOAT_EQ(alarm.corners[0].x, 2 + 2 + lib::kStyleNameWidth + 2 + 2) << "right of the name field";
  // Screen y grows upwards, so the smaller y of the green sample puts it in a row below the red
  // one.
  EXPECT_LT(sample(engine::Color::green())->corners[0].y, alarm.corners[0].y) << "one row each, in order";
  engine::Screen::reset();
}

}  // namespace
