/*
 * Checks that a row layout sets its shown children at a fixed spacing around the middle and closes
 * the gap when one is hidden. The positions are read after a step of the world, so the layout has
 * had a frame to place them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RowLayout.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::RectTransform;

class RowLayoutTest : public ui_test::UiTestScene {};

// The shown children stand side by side around the middle; hiding one closes the row up.
TEST_F(RowLayoutTest, CentresTheShownChildrenAndClosesUpOverHiddenOnes) {
  engine::GameObject& canvas = makeCanvas();
  RectTransform& row = element(canvas, "Buttons", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  row.gameObject().addComponent<engine::RowLayout>().spacing = 200.0f;
  std::vector<RectTransform*> buttons;
  for (const char* name : {"Next", "Again", "Home"}) {
    buttons.push_back(
        &element(row.gameObject(), name, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 18}, {180, 60}));
  }
  test.step();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->anchoredPosition(), engine::Vector2(-200.0f + 200.0f * float(i), 18.0f)) << i;
  }
  // Two remaining children 200 apart lie at -100 and 100, so Home moves in from 200; the height of
  // 18 is kept.
  buttons[1]->gameObject().setActive(false);
  test.step();
  EXPECT_EQ(buttons[0]->anchoredPosition(), engine::Vector2(-100.0f, 18.0f));
  EXPECT_EQ(buttons[2]->anchoredPosition(), engine::Vector2(100.0f, 18.0f));
}

}  // namespace
