/*
 * Opens the cricket scene's match choice and checks its six picture carousels at two window sizes.
 * The fixture loads the scene, presses Return to pass the team choice and keeps pointers to the
 * components that hold the carousels. One test measures the pictures and their arrows on the
 * screen; the other pages them by mouse and then by keys. Both go through the same list of
 * carousels, so one added there is covered by both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cricket/match/TeamChooser.h"
#include "cricket/tournament/matchsetting.h"
#include "cricket/tournament/pslwordcup.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Cricket.h"
#include "scenes/Scenes.h"
#include "shell/SceneTable.h"
#include "tests/support/KeyTap.h"
#include "tests/support/TestWorld.h"

namespace scenes_test {
namespace {

using cricket::PictureCarousel;

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a
// spanning x 0 to 10 and b starting at x 10, the test 10 < 10 fails.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The arrows are children of the carousel's image, so the same two names serve every carousel
// without a clash.
engine::Button& arrowOf(const PictureCarousel& carousel, const char* which) {
  engine::Transform* arrow = carousel.image->transform().find(which);
  EXPECT_NE(arrow, nullptr) << which;
  return *arrow->gameObject().getComponent<engine::Button>();
}

// The chooser's second screen, reached with the keys, at a window's size.
class CricketSetUpPicturesTest : public ::testing::TestWithParam<engine::Vector2> {
 protected:
  void SetUp() override {
    // Preferences and the screen size are global, so both are set before the scene loads: no
    // choice saved by an earlier test carries over, and the scene is built at the size under test.
    engine::PreferenceStore::global().deleteAll();
    engine::Screen::setSize(int(GetParam().x), int(GetParam().y));
    scenes::add(test.world().scenes(), shell::SceneTable::Cricket, scenes::buildCricket);
    test.world().loadScene(shell::SceneTable::Cricket.name);
    test.world().applyPendingSceneLoad();
    test.step(3);
    tap(engine::KeyCode::Return);
    chooser = test.world().findObjectOfType<cricket::TeamChooser>();
    settings = test.world().findObjectOfType<cricket::matchsetting>();
    competitions = test.world().findObjectOfType<cricket::pslwordcup>();
    // A fatal failure here keeps the test body from running, so the tests use these pointers
    // without checking them again.
    ASSERT_NE(chooser, nullptr);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(competitions, nullptr);
    ASSERT_TRUE(chooser->modeChoice->activeInHierarchy());
  }
  // The screen size outlives the fixture and would otherwise carry into the next test.
  void TearDown() override { engine::Screen::reset(); }

  void tap(engine::KeyCode key) { testing_support::tapKey(test, script, key); }
  void click(engine::Button& button) {
    const engine::Vector2 at = button.getComponent<engine::RectTransform>()->screenRect().center();
    script.pressMouse(engine::MouseButton::Left, at);
    test.step();
    script.releaseMouse(engine::MouseButton::Left, at);
    test.step();
  }
  // The pointers lead into components owned by the scene, so they hold only while it stays loaded.
  std::vector<PictureCarousel*> carousels() {
    return {&settings->Difficulty, &settings->Overs,       &competitions->pic1,
            &competitions->pic2,   &competitions->pslpic1, &competitions->pslpic2};
  }

  // Must be declared before the script, which is built from this world's input.
  testing_support::TestWorld test{1.0 / 30.0};
  engine::ScriptedInput script{test.runtime().input()};
  cricket::TeamChooser* chooser = nullptr;
  cricket::matchsetting* settings = nullptr;
  cricket::pslwordcup* competitions = nullptr;
};

TEST_P(CricketSetUpPicturesTest, EveryPictureIsOnScreenLargeEnoughToReadAndClearOfTheOthers) {
  const float width = GetParam().x;
  // Each carousel adds its picture, then Previous, then Next, so a failure's index divided by
  // three gives the carousel and the remainder the part: 7 is the third carousel's Previous.
  std::vector<engine::Rect> parts;
  for (PictureCarousel* carousel : carousels()) {
    ASSERT_TRUE(carousel->image);
    ASSERT_EQ(carousel->image->sprite(), carousel->pictures.front()) << "each starts on its first picture";
    const engine::Rect picture = carousel->image->getComponent<engine::RectTransform>()->screenRect();
    // At least 128.1 pixels in the 854 wide window and 288 in the 1920 wide one.
    EXPECT_GE(picture.width, width * 0.15f) << "a card's title reads at " << GetParam().x;
    parts.push_back(picture);
    for (const char* which : {"Previous", "Next"})
      parts.push_back(arrowOf(*carousel, which).getComponent<engine::RectTransform>()->screenRect());
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_GE(parts[i].x, 0.0f);
    EXPECT_LE(parts[i].x + parts[i].width, width);
    EXPECT_GE(parts[i].y, 0.0f);
    EXPECT_LE(parts[i].y + parts[i].height, GetParam().y);
    // Starting at i + 1 compares each pair once and no part with itself.
    for (std::size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_FALSE(overlap(parts[i], parts[j])) << i << " and " << j;
  }
}

TEST_P(CricketSetUpPicturesTest, TheMousePagesEachCarouselBothWaysAndTheKeysReachThem) {
  for (PictureCarousel* carousel : carousels()) {
    click(arrowOf(*carousel, "Next"));
    EXPECT_EQ(carousel->image->sprite(), carousel->pictures[1]);
    click(arrowOf(*carousel, "Previous"));
    // The first Previous returns from picture 1 to picture 0, and the second wraps round to the
    // last.
    click(arrowOf(*carousel, "Previous"));
    EXPECT_EQ(carousel->image->sprite(), carousel->pictures.back());
  }
  auto* keys = chooser->modeChoice->getComponent<engine::KeyboardNavigator>();
  ASSERT_NE(keys, nullptr);
  // Compared by address below, so the very arrow buttons must be in the navigator's list, not
  // merely others like them.
  const std::vector<engine::Selectable*> reachable = keys->reachable();
  for (PictureCarousel* carousel : carousels()) {
    for (const char* which : {"Previous", "Next"}) {
      engine::Button& arrow = arrowOf(*carousel, which);
      EXPECT_NE(std::find(reachable.begin(), reachable.end(), &arrow), reachable.end()) << which;
    }
  }
  // From the single match, down to the difficulty's arrows, and a press pages it.
  const std::shared_ptr<engine::Sprite> before = settings->Difficulty.image->sprite();
  tap(engine::KeyCode::DownArrow);
  tap(engine::KeyCode::Return);
  EXPECT_NE(settings->Difficulty.image->sprite(), before);
  EXPECT_TRUE(chooser->modeChoice->activeInHierarchy()) << "paging starts no match";
}

INSTANTIATE_TEST_SUITE_P(Windows, CricketSetUpPicturesTest,
                         ::testing::Values(engine::Vector2{854, 480}, engine::Vector2{1920, 1080}),
                         [](const ::testing::TestParamInfo<engine::Vector2>& window) {
                           // Names the cases 854x480 and 1920x1080. The casts to int matter:
                           // to_string on a float would write a decimal point, which a test name
                           // may not contain.
                           return std::to_string(int(window.param.x)) + "x" +
                                  std::to_string(int(window.param.y));
                         });

}  // namespace
}  // namespace scenes_test
