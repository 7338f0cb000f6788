/*
 * Builds a small screen through the static helpers of ScreenBuilder and checks where its parts
 * land and how they answer a touch. SetUp makes the card, the button and the caption and runs one
 * frame, so both tests start from a finished layout. Scripted touches then go through the world's
 * input to the button, whose click handler counts them.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScreenBuilder.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Placement;
using engine::ScreenBuilder;

// A card panel over the middle of the 800 x 600 screen with a labelled button on it and a caption.
class ScreenBuilderTest : public ui_test::UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    engine::GameObject& canvas = makeCanvas();
    card = &ScreenBuilder::element(canvas, "Card",
                                   Placement::at({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300}));
    ScreenBuilder::panel(*card, nullptr, engine::Color(0.1f, 0.2f, 0.3f));
    button = &ScreenBuilder::button(
        card->gameObject(), "Next", Placement::at({0.5f, 0.0f}, {0.5f, 0.0f}, {0, 20}, {200, 60}), nullptr,
        engine::Color(0.2f, 0.7f, 0.3f), "NEXT", {26, engine::Color::white(), true});
    caption = &ScreenBuilder::label(
        ScreenBuilder::element(card->gameObject(), "Title", Placement::fill({-20, -20})), "FULL TIME",
        {20, engine::Color(0.9f, 0.8f, 0.2f), false, engine::TextAnchor::UpperLeft, false});
    button->onClick.subscribe([this] { ++clicks; });
    test.step();
  }

  engine::RectTransform* card = nullptr;
  engine::Button* button = nullptr;
  engine::Text* caption = nullptr;
  int clicks = 0;
};

TEST_F(ScreenBuilderTest, PlacesElementsByTheirAnchorsInTheParent) {
  // Rects are measured from the lower left. The card's centre is (400, 300), so its corner is (400
  // - 200, 300 - 150). The button is anchored at the middle of the card's lower edge, (400, 150),
  // and raised by 20: x = 400 - 100, y = 170. The caption is 20 smaller than the card each way and
  // centred, which leaves 10 on each side.
  EXPECT_EQ(card->screenRect(), engine::Rect(200, 150, 400, 300));
  EXPECT_EQ(button->gameObject().getComponent<engine::RectTransform>()->screenRect(),
            engine::Rect(300, 170, 200, 60));
  EXPECT_EQ(caption->gameObject().getComponent<engine::RectTransform>()->screenRect(),
            engine::Rect(210, 160, 380, 280));
}

// The button takes the click through the panel under it, which lets pointers pass; its caption and the
// label read as styled, and no text catches a pointer.
TEST_F(ScreenBuilderTest, AButtonOnAPanelTakesTheClickAndTheTextsReadAsStyled) {
  // The point lies inside the button, 300 to 500 by 170 to 230, and inside the card as well, so a
  // panel that caught pointers could take the touch.
  script.touchDown(1, {400, 200});
  test.step();
  script.touchUp(1, {400, 200});
  test.step();
  EXPECT_EQ(clicks, 1);

  const engine::Text* label = button->gameObject().getComponentInChildren<engine::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->gameObject().name(), "Label");
  EXPECT_EQ(label->text(), "NEXT");
  EXPECT_EQ(label->fontSize(), 26);
  EXPECT_TRUE(label->bold());
  EXPECT_EQ(label->gameObject().getComponent<engine::RectTransform>()->screenRect(),
            engine::Rect(300, 170, 200, 60));
  EXPECT_EQ(caption->alignment(), engine::TextAnchor::UpperLeft);
  EXPECT_FALSE(caption->wrap());
  for (const engine::Text* text : {label, static_cast<const engine::Text*>(caption)}) {
    EXPECT_FALSE(text->raycastTarget());
  }
  EXPECT_FALSE(card->gameObject().getComponent<engine::Image>()->raycastTarget());
  EXPECT_EQ(button->targetGraphic(), button->gameObject().getComponent<engine::Image>());
}

}  // namespace
