/*
 * Checks where a text mesh breaks its lines to fit a target width, using a sizer that makes the
 * arithmetic exact, and what becomes of the component when no text mesh is found below its object.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "lib/debug/ConstrainedTextMesh.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(ConstrainedTextMeshTest, WideTextsAreWrappedLineByLineAtWordGaps) {
  testing_support::TestWorld test;
  engine::GameObject& sign = test.create("Sign");
  engine::GameObject& words = test.create("Words");
  words.transform().setParent(&sign.transform());
  words.addComponent<engine::TextMesh>();
  auto& constrained = sign.addComponent<lib::ConstrainedTextMesh>();
  constrained.targetWidth = 10.0f;
  // One world unit per character.
  constrained.sizer = [](std::string_view text) { return float(text.size()); };

  struct Case {
    const char* given;
    const char* shown;
  };
  // At width 10 "the quick" (9) fits and "the quick brown" (15) does not; "extraordinarily" (15)
  // has no gap to break at, so it stays whole though too wide.
  for (const Case& c :
       {Case{"short one", "short one"}, Case{"the quick brown fox jumps", "the quick\nbrown fox\njumps"},
        Case{"ab cd\nextraordinarily long", "ab cd\nextraordinarily\nlong"}}) {
    constrained.setText(c.given);
    EXPECT_EQ(constrained.text(), c.shown);
  }

  engine::log::Capture log;
  engine::Ref<lib::ConstrainedTextMesh> bare = test.create("Bare").addComponent<lib::ConstrainedTextMesh>();
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "No text mesh in children of Bare"));
  test.step();
  EXPECT_FALSE(bare);
}

}  // namespace
