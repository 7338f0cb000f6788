/*
 * Checks how a picture carousel moves its index and puts the chosen picture into an image slot.
 * The first part calls the shared step function directly, with one list and one index. The second
 * part uses the two menu components, where several slots with lists of different lengths move one
 * index.
 */
#include <gtest/gtest.h>

#include "art/textures/PanelSprite.h"
#include "shell/newsliderscript.h"
#include "shell/sliderscript.h"
#include "tests/support/TestWorld.h"

namespace shell {
namespace {

Carousel::Pictures pictures(int count) {
  Carousel::Pictures made;
  for (int i = 0; i < count; ++i) made.push_back(art::PanelSprite::make(4 + i));
  return made;
}

// One step: the starting index, the direction, the length of the list, and the index that must
// result.
struct StepCase {
  int index;
  int step;
  int length;
  int shown;
};

class CarouselStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(CarouselStepTest, WrapsInsideTheListItShows) {
  const StepCase c = GetParam();
  testing_support::TestWorld test;
  engine::GameObject& object = test.create("Slot");
  auto& slot = object.addComponent<engine::Image>();
  const Carousel::Pictures list = pictures(c.length);
  int index = c.index;
  // The index is changed in place, so the caller's variable holds the new position afterwards.
  Carousel::show(index, c.step, list, &slot);
  EXPECT_EQ(index, c.shown);
  EXPECT_EQ(slot.sprite(), list[static_cast<std::size_t>(c.shown)]);
}

// Stepping off either end lands on the opposite end. This is not plain remainder arithmetic: 5 - 1
// = 4 in a list of 3 must give the last index, 2, where 4 mod 3 would give 1.
INSTANTIATE_TEST_SUITE_P(Steps, CarouselStepTest,
                         ::testing::Values(StepCase{2, +1, 3, 0}, StepCase{0, -1, 3, 2},
                                           StepCase{0, +1, 3, 1},
                                           // An index a longer list left behind, in a shorter list.
                                           StepCase{5, +1, 3, 0}, StepCase{5, -1, 3, 2}));

TEST(Carousel, SlotsOfOneComponentShareTheirIndex) {
  testing_support::TestWorld test;
  engine::GameObject& menu = test.create("Competition menu");
  auto& slider = menu.addComponent<newsliderscript>();
  slider.UpperImage = pictures(4);
  slider.LowerImage = pictures(3);
  slider.WorldCupUpperImage = pictures(2);
  for (auto* slot :
       {&slider.UpperImagetypeimage, &slider.LowerImagetypeimage, &slider.WorldCupUpperImagetypeimage})
    *slot = &test.create("Slot").addComponent<engine::Image>();

  slider.UpperRight();
  slider.LowerNext();
  // The upper step moved the index from 0 to 1 and the lower one moved it on to 2, although this
  // slot was stepped only once.
  EXPECT_EQ(slider.LowerImagetypeimage->sprite(), slider.LowerImage[2]);
  slider.UpperRight();
  slider.UpperRight();
  EXPECT_EQ(slider.index, 0) << "3 + 1 wraps at the upper list's length of 4";
  // From index 0 a step left wraps to the last of the two pictures.
  slider.WorldCupUpperLeft();
  EXPECT_EQ(slider.WorldCupUpperImagetypeimage->sprite(), slider.WorldCupUpperImage[1]);

  auto& two = menu.addComponent<sliderscript>();
  two.ImageList = pictures(3);
  two.firstone = &test.create("First").addComponent<engine::Image>();
  two.secondone = &test.create("Second").addComponent<engine::Image>();
  two.NextImage();
  two.NextImage1();
  // Again one index serves both slots: 1 after the first call, 2 after the second, and back to 1
  // for the first slot.
  EXPECT_EQ(two.secondone->sprite(), two.ImageList[2]);
  two.PreviousImage();
  EXPECT_EQ(two.firstone->sprite(), two.ImageList[1]);
}

}  // namespace
}  // namespace shell
