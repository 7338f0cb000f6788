/*
 * Tests two pieces of match display code. The fixture builds a line template under a canvas with
 * values chosen to show what Init keeps and what it replaces, and the tests then call Init or read
 * the default colours. The separate shadow text test changes a target's text, the target itself
 * and finally clears it, with a step after each stage so that the mesh can catch up.
 */
#include <gtest/gtest.h>

#include "cricket/match/ShadowTextMesh.h"
#include "cricket/match/UIInfo.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

using cricket::BatterPanel;
using cricket::UIInfo;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

class UIInfoTest : public ::testing::Test {
 protected:
  UIInfoTest() {
    GameObject& canvas = test.create("Canvas");
    canvas.addComponent<engine::Canvas>();
    GameObject& container = test.create("Lines");
    container.transform().setParent(&canvas.transform(), false);
    ui.batterPanelContainer = &container.addComponent<RectTransform>();

    GameObject& line = test.create("LineTemplate");
    line.transform().setParent(&canvas.transform(), false);
    // A scale other than one, so that the later check proves Init resets it on every line.
    line.transform().setLocalScale({2, 2, 2});
    auto& rect = line.addComponent<RectTransform>();
    // Only the vertical anchors are meant to change. The horizontal 0.1 and 0.9 and the offsets
    // below must reach each line untouched.
    rect.setAnchors({0.1f, 0.4f}, {0.9f, 0.6f});
    rect.setOffsetMin({3, 1});
    rect.setOffsetMax({-3, -1});
    auto& panel = line.addComponent<BatterPanel>();
    GameObject& runs = test.create("Runs");
    runs.transform().setParent(&line.transform(), false);
    panel.tRuns = &runs.addComponent<engine::Text>("0");
    GameObject& highlight = test.create("Highlight");
    highlight.transform().setParent(&line.transform(), false);
    // The highlight is not switched off here, so finding it inactive on the finished lines shows
    // that Init did so.
    panel.enableToHighlight = &highlight;
    ui.batterPanelTemplate = &panel;
  }

  testing_support::TestWorld test;
  // A plain member and not a component on an object, so the tests call Init themselves. Declared
  // after the world, it is destroyed before it.
  UIInfo ui;
};

TEST_F(UIInfoTest, InitStacksOneBandPerLineFromTheTopAndDropsTheTemplate) {
  ui.requiredBatterPanels = 4;
  ui.Init();
  ASSERT_EQ(ui.batterPanels.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    BatterPanel& line = *ui.batterPanels[std::size_t(i)];
    const auto& rect = *line.getComponent<RectTransform>();
    EXPECT_EQ(line.transform().parent(), &ui.batterPanelContainer->transform());
    EXPECT_EQ(line.transform().localScale(), engine::Vector3::one());
    EXPECT_FLOAT_EQ(rect.anchorMin().y, 1.0f - float(i + 1) / 4.0f) << "line " << i;
    EXPECT_FLOAT_EQ(rect.anchorMax().y, 1.0f - float(i) / 4.0f) << "line " << i;
    EXPECT_EQ(rect.anchorMin().x, 0.1f);
    EXPECT_EQ(rect.anchorMax().x, 0.9f);
    EXPECT_EQ(rect.offsetMin(), Vector2(3, 1));
    EXPECT_EQ(rect.offsetMax(), Vector2(-3, -1));
    EXPECT_FALSE(line.enableToHighlight->activeSelf()) << "line " << i;
  }
  // Each line writes its own texts.
  ui.batterPanels[2]->SetRuns(12);
  EXPECT_EQ(ui.batterPanels[2]->tRuns->text(), "12");
  EXPECT_EQ(ui.batterPanels[1]->tRuns->text(), "0");
  test.step();
  EXPECT_FALSE(ui.batterPanelTemplate);
}

TEST_F(UIInfoTest, TheOutColourIsRedLightenedHalfwayToWhite) {
  // Halfway from red to white leaves red at 1 and lifts green and blue from 0 to 0.5.
  EXPECT_EQ(ui.outColor, engine::Color(1, 0.5f, 0.5f, 1));
  EXPECT_EQ(ui.inColor, engine::Color::white());
}

TEST(ShadowTextMeshTest, ItMirrorsItsTargetAndFollowsANewOne) {
  testing_support::TestWorld test;
  auto& first = test.create("First").addComponent<engine::Text>("12");
  auto& second = test.create("Second").addComponent<engine::Text>("3");
  GameObject& shadowObject = test.create("Shadow");
  auto& mesh = shadowObject.addComponent<engine::TextMesh>("");
  auto& shadow = shadowObject.addComponent<cricket::ShadowTextMesh>();
  shadow.shadowTarget = &first;
  test.step();
  EXPECT_EQ(mesh.text(), "12");
  first.setText("16");
  test.step();
  EXPECT_EQ(mesh.text(), "16");
  shadow.shadowTarget = &second;
  test.step();
  EXPECT_EQ(mesh.text(), "3");
  // Without a target the mesh keeps the last text it copied, so it still reads 3 after the old
  // target changes to 9.
  shadow.shadowTarget = nullptr;
  second.setText("9");
  test.step();
  EXPECT_EQ(mesh.text(), "3");
}

}  // namespace
