/*
 * Pages six picture carousels on two screen components through their named button operations. The
 * fixture gives each one its own image and three named sprites, then steps the world once. The
 * main test presses next and previous on each carousel in turn, checks the wrap at both ends and
 * makes sure that the other five don't move. A second test covers a carousel with no pictures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cricket/tournament/matchsetting.h"
#include "cricket/tournament/pslwordcup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/support/TestWorld.h"

namespace {

using cricket::PictureCarousel;

// The sprites hold no picture data; the name alone tells which one is showing.
std::vector<std::shared_ptr<engine::Sprite>> pictures(const std::string& prefix, int count) {
  std::vector<std::shared_ptr<engine::Sprite>> made;
  for (int i = 0; i < count; ++i) {
    made.push_back(std::make_shared<engine::Sprite>());
    made.back()->name = prefix + std::to_string(i);
  }
  return made;
}

// An image without a sprite gives a fixed text that no generated name can equal, so an untouched
// image can be recognised.
std::string shown(const PictureCarousel& carousel) {
  return carousel.image->sprite() ? carousel.image->sprite()->name : "scene's own";
}

// Every carousel of both screens, each with its own image and three pictures, paged through its buttons.
class CarouselTest : public ::testing::Test {
 protected:
  CarouselTest()
      : settings(test.create("Settings").addComponent<cricket::matchsetting>()),
        competitions(test.create("Competitions").addComponent<cricket::pslwordcup>()) {
    int number = 0;
    // The running number makes every name unique, such as "carousel 2 picture 1", so a picture
    // from the wrong carousel can't pass for the right one.
    for (PictureCarousel* carousel : carousels()) {
      carousel->image = &test.create("Image").addComponent<engine::Image>();
      carousel->pictures = pictures("carousel " + std::to_string(number++) + " picture ", 3);
    }
    test.step();
  }

  // The order matters: the paging test matches this list by index with its table of buttons.
  std::vector<PictureCarousel*> carousels() {
    return {&settings.Difficulty, &settings.Overs,       &competitions.pic1,
            &competitions.pic2,   &competitions.pslpic1, &competitions.pslpic2};
  }

  // Must stay the first member. Members are initialised in the order they are declared, and both
  // references below are bound to components created in this world.
  testing_support::TestWorld test;
  cricket::matchsetting& settings;
  cricket::pslwordcup& competitions;
};

TEST_F(CarouselTest, NextShowsTheSecondPictureAndPreviousTheLastWhileTheOthersStandStill) {
  struct Buttons {
    engine::Behaviour* screen;
    const char* next;
    const char* previous;
  };
  // One row per carousel, in the same order as carousels(). The names are looked up as text at run
  // time, so each must match its operation letter for letter, including WorldCup1Previois.
  const std::vector<Buttons> buttons = {
      {&settings, "DifficultyNext", "DifficultyPrevious"},
      {&settings, "OversNext", "OversPrevious"},
      {&competitions, "WorldCupNext", "WorldCupPrevious"},
      {&competitions, "WorldCup1Next", "WorldCup1Previois"},
      {&competitions, "PslNext", "PslPrevious"},
      {&competitions, "PslNext1", "PslPrevious1"},
  };
  const std::vector<PictureCarousel*> all = carousels();
  for (std::size_t i = 0; i < all.size(); ++i) {
    PictureCarousel& paged = *all[i];
    std::vector<std::string> before;
    // Taken afresh for each carousel, because those already paged now show their first picture
    // while the later ones are still untouched.
    for (PictureCarousel* other : all) before.push_back(shown(*other));
    ASSERT_EQ(engine::callOperation(buttons[i].screen->gameObject(), buttons[i].next), 1) << buttons[i].next;
    EXPECT_EQ(shown(paged), paged.pictures[1]->name) << buttons[i].next;
    // From picture 1 the first press goes back to 0 and the second wraps to 2. The next press
    // after that wraps forward to 0.
    engine::callOperation(buttons[i].screen->gameObject(), buttons[i].previous);
    engine::callOperation(buttons[i].screen->gameObject(), buttons[i].previous);
    EXPECT_EQ(shown(paged), paged.pictures[2]->name) << buttons[i].previous << " wraps to the last";
    engine::callOperation(buttons[i].screen->gameObject(), buttons[i].next);
    EXPECT_EQ(shown(paged), paged.pictures[0]->name) << buttons[i].next << " wraps to the first";
    for (std::size_t j = 0; j < all.size(); ++j) {
      if (j == i) continue;
      EXPECT_EQ(shown(*all[j]), before[j]) << buttons[i].next << " moved carousel " << j;
    }
  }
}

TEST_F(CarouselTest, ACarouselWithoutPicturesKeepsWhatTheSceneShows) {
  // With an empty list there is no picture to show and no length to wrap by, so both buttons must
  // leave the image and the position alone.
  settings.Overs.pictures.clear();
  settings.OversNext();
  settings.OversPrevious();
  // The fixture's step ran while three pictures were still set, so this also shows that stepping
  // alone doesn't put a picture on the image.
  EXPECT_EQ(shown(settings.Overs), "scene's own");
  EXPECT_EQ(settings.Overs.position, 0);
}

}  // namespace
