#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "football/menus/TeamNameLabel.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestWorld.h"

namespace football {
namespace {

// The label shows the stored team as players know it, at the screen's size while it fits, smaller
// when it would run past the element's edges, and back at full size for a short name again.
TEST(TeamNameLabel, ShowsTheStoredTeamOnOneLineThatFitsItsWidth) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {{"EEUU", "USA"}, {"Argentina", "ARGENTINA"}, {"Italy", "ITALY"}};
  constexpr int kFullSize = 24;
  constexpr float kWidth = 100.0f;
  engine::Font::install(engine::Font::Style::Bold, std::make_shared<ui_test::BoxFont>());
  engine::PreferenceStore::global().deleteAll();
  testing_support::TestWorld test;
  engine::GameObject& object = test.create("Team name");
  object.addComponent<engine::RectTransform>().setSizeDelta({kWidth, 40.0f});
  engine::Text& text = object.addComponent<engine::Text>();
  text.setFontSize(kFullSize);
  text.setBold(true);
  text.setWrap(false);
  object.addComponent<TeamNameLabel>().key = "Local";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::PreferenceStore::global().setString("Local", c.stored);
    test.step();
    EXPECT_EQ(text.text(), c.shown);
    EXPECT_LE(text.preferredSize().x, kWidth);
    // As large as fits: the next size up would run over, unless this is the full size.
    if (text.fontSize() < kFullSize) {
      text.setFontSize(text.fontSize() + 1);
      EXPECT_GT(text.preferredSize().x, kWidth);
      text.setFontSize(text.fontSize() - 1);
    }
  }
  EXPECT_EQ(text.fontSize(), kFullSize) << "a short name after a long one";
  engine::Font::install(engine::Font::Style::Bold, nullptr);
  engine::PreferenceStore::global().deleteAll();
}

}  // namespace
}  // namespace football
