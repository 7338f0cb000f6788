/*
 * Checks the immediate-mode GUI helpers: control counting, scoped label width and tint, sprite
 * buttons and icon loading. Helpers that need a GUI run inside a probe's draw callback during one
 * world step, and what they drew is then read from the screen's draw list. The screen is fixed at
 * 800 by 600 so that pixel positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenDrawList.h"
#include "lib/debug/GUIUtils.h"
#include "tests/support/GuiProbe.h"
#include "tests/support/TestWorld.h"

namespace {

namespace GUIUtils = lib::GUIUtils;
using engine::ImmediateGui;

class GUIUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Screen::setSize(800, 600); }
  void TearDown() override { engine::Screen::reset(); }

  // Runs `draw` in one overlay pass.
  void drawOnce(std::function<void(ImmediateGui&)> draw) {
    auto& probe = test.create("Gui").addComponent<testing_support::GuiProbe>();
    probe.draw = std::move(draw);
    test.step();
    // The probe stays in the world, and its callback holds references to the test's locals, so it
    // is dropped to keep a later step from running it again.
    probe.draw = nullptr;
  }

  testing_support::TestWorld test;
};

TEST_F(GUIUtilsTest, APassCountsItsControlsAndWarnsAtEachNewHighestCountPastTenThousand) {
  engine::log::Capture log;
  const auto warnings = [&log] {
    return std::count_if(log.lines().begin(), log.lines().end(), [](const engine::log::Line& line) {
      return line.text.ends_with(" GUIUtils controls! Did you GUIUtils.BeginGUI?");
    });
  };
  drawOnce([&](ImmediateGui& gui) {
    GUIUtils::BeginGUI(gui);
    // Counts 10001 and 10002 are each a new highest past ten thousand, which makes two warnings.
    for (int i = 0; i < 10002; ++i) GUIUtils::NextControl();
    EXPECT_EQ(GUIUtils::ControlCount(), 10002);
    EXPECT_EQ(warnings(), 2);
    EXPECT_TRUE(log.contains("10001 GUIUtils controls! Did you GUIUtils.BeginGUI?"));
    // A new pass sets the count back to 0 but keeps the highest count reported, so the same 10002
    // controls add no warning.
    GUIUtils::BeginGUI(gui);
    EXPECT_EQ(GUIUtils::ControlCount(), 0);
    for (int i = 0; i < 10002; ++i) GUIUtils::NextControl();
    EXPECT_EQ(warnings(), 2) << "no count above the highest already reported";
    EXPECT_FLOAT_EQ(GUIUtils::FixedLabelWidth(), GUIUtils::kPassLabelWidth);
  });
}

TEST_F(GUIUtilsTest, ScopesRestoreTheLabelWidthAndTheTint) {
  drawOnce([&](ImmediateGui& gui) {
    GUIUtils::BeginGUI(gui);
    {
      // The three scopes nest: each saves the width it finds, and they end in reverse order, so
      // the pass width is back after the block.
      GUIUtils::LabelWidth wide(300);
      EXPECT_FLOAT_EQ(GUIUtils::FixedLabelWidth(), 300);
      // No font here, so the sizer measures as the label's padding alone: expanding keeps 300.
      GUIUtils::LabelWidth sized(gui, "Long label", true);
      EXPECT_FLOAT_EQ(GUIUtils::FixedLabelWidth(), 300);
      GUIUtils::LabelWidth shrunk(gui, "Long label");
      EXPECT_FLOAT_EQ(GUIUtils::FixedLabelWidth(), gui.skin().label.padding.horizontal());
    }
    EXPECT_FLOAT_EQ(GUIUtils::FixedLabelWidth(), GUIUtils::kPassLabelWidth);
    {
      // A false condition leaves the colour alone, so white here shows that the tint comes from
      // the second region.
      GUIUtils::ColoredRegion skipped(gui, false);
      EXPECT_EQ(gui.color(), engine::Color::white());
      GUIUtils::ColoredRegion tinted(gui, true);
      EXPECT_EQ(gui.color(), GUIUtils::ColoredRegion::kDefaultTint);
    }
    EXPECT_EQ(gui.color(), engine::Color::white());
  });
}

TEST_F(GUIUtilsTest, ASpriteButtonShowsTheSpritesRegionInsetAndNeedsATexture) {
  auto sheet = engine::Texture::create(64, 32, engine::Color::white());
  auto sprite = engine::Sprite::create(sheet, engine::Rect(16, 0, 16, 32));
  drawOnce([&](ImmediateGui& gui) {
    // With no texture the call returns false; the second call returns false as well, since nobody
    // clicks, but it does draw.
    EXPECT_FALSE(GUIUtils::SpriteButton(gui, 40, 60, nullptr, *sprite, false));
    EXPECT_FALSE(GUIUtils::SpriteButton(gui, 40, 60, sheet, *sprite, true));
  });
  const auto& commands = test.runtime().screenDrawList().commands();
  const auto picture =
      std::find_if(commands.begin(), commands.end(),
                   [&](const engine::ScreenDrawList::Command& c) { return c.texture == sheet; });
  ASSERT_NE(picture, commands.end());
  // The sprite starts 16 pixels into a sheet 64 wide and is 16 wide, so u starts at 0.25 and spans
  // 0.25; its full height of 32 gives 1.
  EXPECT_EQ(picture->uv, engine::Rect(0.25f, 0, 0.25f, 1));
  // The 40 x 60 button sits 2 pixels (its margin) in from the top-left; the picture 3 more.
  EXPECT_EQ(picture->corners[0], engine::Vector2(5, 600 - 2 - 60 + 3));
  // Screen y grows upwards, so the corners run from (5, 541) to (39, 595): a picture of 34 x 54
  // inside the 40 x 60 button.
  EXPECT_EQ(picture->corners[2], engine::Vector2(2 + 40 - 3, 600 - 2 - 3));
  EXPECT_EQ(commands.front().color, engine::GuiSkin::standard().button.active.background)
      << "depressed: drawn in the pressed look";
}

TEST_F(GUIUtilsTest, AnIconThatCannotBeLoadedIsLoggedOnceAndStandsInAsRed) {
  engine::log::Capture log;
  const auto icon = GUIUtils::Icon("NoSuchIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->name(), "%%%#");
  EXPECT_EQ(icon->width(), 1);
  EXPECT_EQ(icon->pixel(0, 0), engine::Color::red());
  EXPECT_TRUE(log.contains("Couldn't load icon NoSuchIcon from a Resources folder"));
  log.clear();
  EXPECT_EQ(GUIUtils::Icon("NoSuchIcon"), icon) << "kept by name";
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
