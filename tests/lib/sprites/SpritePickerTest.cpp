#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenDrawList.h"
#include "lib/sprites/SpriteSheet.h"
#include "tests/support/GuiProbe.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Rect;
using engine::Vector2;

// A sheet of ten 8 x 8 sprites side by side, a picker drawn each frame, and a pointer to click with.
class SpritePickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::setSize(800, 600);
    sheet.sourceTexture = engine::Texture::create(80, 8, engine::Color::white());
    for (int i = 0; i < 10; ++i) {
      sheet.sprites.push_back(engine::Sprite::create(sheet.sourceTexture, Rect(float(i) * 8, 0, 8, 8)));
    }
  }
  void TearDown() override { engine::Screen::reset(); }

  // The sheet's pictures drawn in the last frame, left to right, by the part of the sheet they show.
  std::vector<engine::ScreenDrawList::Command> pictures() {
    std::vector<engine::ScreenDrawList::Command> found;
    for (const auto& command : test.runtime().screenDrawList().commands()) {
      if (command.texture == sheet.sourceTexture) found.push_back(command);
    }
    return found;
  }
  void click(Vector2 at) {
    script.moveMouse(at);
    script.pressMouse(engine::MouseButton::Left, at);
    test.step();
    script.releaseMouse(engine::MouseButton::Left, at);
    test.step();
  }

  testing_support::TestWorld test;
  engine::ScriptedInput script{test.runtime().input()};
  lib::SpriteSheet& sheet = test.create("Sheet").addComponent<lib::SpriteSheet>();
  testing_support::GuiProbe& probe = test.create("Gui").addComponent<testing_support::GuiProbe>();
};

TEST_F(SpritePickerTest, TheRowShowsFromFourBeforeTheCurrentSpriteAndAnswersTheOnePressed) {
  int current = 6;
  probe.draw = [&](engine::ImmediateGui& gui) { current = sheet.PickSprite(gui, current, 3); };
  test.step();
  const auto row = pictures();
  ASSERT_EQ(row.size(), 4u) << "show + 1 of them";
  EXPECT_FLOAT_EQ(row[0].uv.x, 0.2f) << "starting at sprite 6 - 4";
  EXPECT_FLOAT_EQ(row[3].uv.x, 0.5f);
  // Each button: 8 pixels at twice the size plus the pad, 2 pixels of margin round it.
  const float button = 8 * lib::SpriteSheet::spriteDrawingSize + lib::SpriteSheet::buttonPad;
  EXPECT_FLOAT_EQ(row[1].corners[0].x - row[0].corners[0].x, button + 4);
  EXPECT_EQ(current, 6) << "nothing pressed";
  click({row[2].corners[0].x + 2, row[2].corners[0].y + 2});
  EXPECT_EQ(current, 4);

  current = 1;
  test.step();
  EXPECT_FLOAT_EQ(pictures()[0].uv.x, 0.0f) << "never before the first";
}

TEST_F(SpritePickerTest, TheWholeSheetAnswersTheSpriteUnderThePress) {
  int current = 0;
  probe.draw = [&](engine::ImmediateGui& gui) {
    current = sheet.PickSpriteFromFullImage(gui, current, 4.0f);
  };
  test.step();
  const auto whole = pictures();
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].corners[2].x - whole[0].corners[0].x, 320.0f) << "80 pixels at 4 times";
  // Sprite 7 covers sheet pixels 56 to 64: 224 to 256 from the picture's left at 4 times.
  click({whole[0].corners[0].x + 240, whole[0].corners[0].y + 16});
  EXPECT_EQ(current, 7);
}

TEST_F(SpritePickerTest, WithoutPicturesThePickersSaySoAndAnswerTheFirst) {
  sheet.sprites.clear();
  int row = -1;
  int whole = -1;
  probe.draw = [&](engine::ImmediateGui& gui) {
    row = sheet.PickSprite(gui, 5, 3);
    whole = sheet.PickSpriteFromFullImage(gui, 5, 1.0f);
  };
  test.step();
  EXPECT_EQ(row, 0);
  EXPECT_EQ(whole, 0);
  EXPECT_TRUE(pictures().empty());
}

}  // namespace
