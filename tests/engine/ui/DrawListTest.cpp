/*
 * Builds canvases, images, texts and overlay calls in a test scene, steps whole frames and reads
 * back the commands left in the runtime's draw list. Changes to the scene are followed by a step
 * before the list is read again. The expected numbers are pixels with y running upward from the
 * bottom left of an 800 x 600 screen. With the installed test font a glyph is half the font size
 * wide and a line is as high as the font size, so four letters at size 20 cover 40 x 20. That font
 * also counts its rasterisations, one per line of text, which shows whether a text was kept or
 * made again.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>

#include "engine/ui/Overlay.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::ScreenDrawList;
using engine::TextAnchor;
using engine::Vector2;

// The axis-aligned rectangle a command covers.
Rect covered(const ScreenDrawList::Command& c) {
  // Corners 0 and 2 must be the lower left and upper right ends of one diagonal. Corners 1 and 3
  // are not looked at, so a turned command would give a misleading rectangle.
  return {c.corners[0].x, c.corners[0].y, c.corners[2].x - c.corners[0].x, c.corners[2].y - c.corners[0].y};
}

// Fixture that puts a counting font in place of a real one. GoogleTest makes a new fixture object
// for each test, and SetUp makes a new font with it, so the counts of one test do not carry into
// the next.
class DrawListTest : public ui_test::UiTestScene {
 protected:
  void SetUp() override {
    // This override replaces the base version, so the scene is only set up if it is called here.
    UiTestScene::SetUp();
    font = std::make_shared<ui_test::BoxFont>();
    // The fixture and the engine share the same font object, which lets a test read the count that
    // drawing has raised.
    engine::Font::install(engine::Font::Style::Regular, font);
  }
  // Returns a reference to the runtime's own list, not a snapshot. A test that compares frames has
  // to copy the commands before it steps again.
  const ScreenDrawList& list() { return test.runtime().screenDrawList(); }

  std::shared_ptr<ui_test::BoxFont> font;
};

// The canvas with sort order 1 is created first and still has to come out last, so creation order
// cannot pass for sort order.
TEST_F(DrawListTest, CanvasesDrawInSortOrderAndTheirElementsInHierarchyOrder) {
  GameObject& top = makeCanvas("Top", 1);
  GameObject& bottom = makeCanvas("Bottom", 0);
  // With the first three pairs at zero, the last two are the element's bottom left corner within
  // its parent and its size.
  element(top, "TopPanel", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10})
      .gameObject()
      .addComponent<engine::Image>()
      .setColor(Color::red());
  engine::RectTransform& parent = element(bottom, "Parent", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {50, 50});
  parent.gameObject().addComponent<engine::Image>().setColor(Color::green());
  // The position is relative to the parent: 100 + 5 gives the 105 expected below on both axes.
  element(parent.gameObject(), "Child", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10})
      .gameObject()
      .addComponent<engine::Image>()
      .setColor(Color::blue());
  element(bottom, "Hidden", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10})
      .gameObject()
      .addComponent<engine::Image>()
      .gameObject()
      .setActive(false);
  test.step();

  // Four images were added, but the one on the inactive object gives no command. The assertion
  // stops the test before the indexing below could run past the end.
  ASSERT_EQ(list().commands().size(), 3u);
  EXPECT_EQ(list().commands()[0].color, Color::green());
  EXPECT_EQ(covered(list().commands()[0]), Rect(100, 100, 50, 50));
  EXPECT_EQ(list().commands()[1].color, Color::blue());
  EXPECT_EQ(covered(list().commands()[1]), Rect(105, 105, 10, 10));
  EXPECT_EQ(list().commands()[2].color, Color::red());
}

TEST_F(DrawListTest, AnImageDrawsItsSpriteTintedWithItsMaterialAndTheListSurvivesTheHeadlessFrame) {
  GameObject& canvas = makeCanvas();
  auto texture = engine::Texture::create(64, 32, Color::white());
  // The sprite is the left 32 of the texture's 64 columns at full height, hence the expected uv of
  // 0.5 x 1.
  auto sprite = engine::Sprite::create(texture, Rect(0, 0, 32, 32));
  auto material = engine::Material::create(engine::Material::kSpritesDefault);
  auto& image = element(canvas, "Icon", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50})
                    .gameObject()
                    .addComponent<engine::Image>(sprite, Color(1, 1, 1, 0.5f));
  image.setMaterial(material);
  test.step();
  ASSERT_EQ(list().commands().size(), 1u);
  // This reference points into the list itself, so it is used only until the next step. Later
  // checks fetch the command again.
  const ScreenDrawList::Command& c = list().commands()[0];
  EXPECT_EQ(c.texture, texture);
  EXPECT_EQ(c.uv, Rect(0, 0, 0.5f, 1));
  EXPECT_EQ(c.material, material);
  EXPECT_EQ(c.color.a, 0.5f);
  EXPECT_EQ(covered(c), Rect(10, 20, 100, 50));

  // The 32 x 32 sprite is limited by the height of the 100 x 50 rectangle and becomes 50 x 50. The
  // 50 pixels left over are split between both sides, so x is 10 + 25 = 35.
  image.setPreserveAspect(true);
  test.step();
  EXPECT_EQ(covered(list().commands()[0]), Rect(35, 20, 50, 50)) << "a square sprite fitted and centred";

  // The checks above rely on this setting being on, since a headless run with it off leaves the
  // list empty.
  test.runtime().setFillsDrawListHeadless(false);
  test.step();
  EXPECT_TRUE(list().empty()) << "a headless game run draws nothing";
}

// Position and uv have to be cut by the same share, or the picture would be squeezed into the bar
// instead of being revealed.
TEST_F(DrawListTest, AFilledImageCutsItsRectangleAndTextureTogether) {
  GameObject& canvas = makeCanvas();
  auto sprite = engine::Sprite::create(engine::Texture::create(100, 10, Color::white()));
  auto& bar = element(canvas, "Bar", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 20})
                  .gameObject()
                  .addComponent<engine::Image>(sprite);
  bar.setType(engine::Image::Type::Filled);
  // A quarter of 200 pixels is 50. From the left that covers x 0 to 50 and uv 0 to 0.25; from the
  // right it starts at 200 - 50 = 150 and uv 0.75.
  bar.setFillAmount(0.25f);
  test.step();
  EXPECT_EQ(covered(list().commands()[0]), Rect(0, 0, 50, 20));
  EXPECT_EQ(list().commands()[0].uv, Rect(0, 0, 0.25f, 1));
  bar.setFillOrigin(engine::Image::FillOrigin::RightOrTop);
  test.step();
  EXPECT_EQ(covered(list().commands()[0]), Rect(150, 0, 50, 20));
  EXPECT_EQ(list().commands()[0].uv, Rect(0.75f, 0, 0.25f, 1));

  // Without a picture, the plain rectangle is cut the same way.
  bar.setSprite(nullptr);
  // The origin goes back to the left, so the expected rectangle is the first one again and differs
  // from the frame just before.
  bar.setFillOrigin(engine::Image::FillOrigin::LeftOrBottom);
  test.step();
  EXPECT_EQ(covered(list().commands()[0]), Rect(0, 0, 50, 20));
}

// A sliced image becomes a grid of nine commands. Index 0 is the bottom left corner, 4 the middle
// and 8 the top right.
TEST_F(DrawListTest, ASlicedImageKeepsItsCornersAtTheirSize) {
  GameObject& canvas = makeCanvas();
  auto sprite = engine::Sprite::create(engine::Texture::create(30, 30, Color::white()));
  // Borders of 10 on the 200 x 100 panel leave a middle of 180 x 80. In the 30-pixel texture the
  // middle is 10 pixels wide, a third of the uv range.
  sprite->borderLeft = sprite->borderRight = sprite->borderBottom = sprite->borderTop = 10;
  auto& panel = element(canvas, "Panel", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100})
                    .gameObject()
                    .addComponent<engine::Image>(sprite);
  panel.setType(engine::Image::Type::Sliced);
  test.step();
  ASSERT_EQ(list().commands().size(), 9u);
  EXPECT_EQ(covered(list().commands()[0]), Rect(0, 0, 10, 10));
  EXPECT_EQ(covered(list().commands()[4]), Rect(10, 10, 180, 80));
  EXPECT_EQ(covered(list().commands()[8]), Rect(190, 90, 10, 10));
  EXPECT_NEAR(list().commands()[4].uv.width, 1.0f / 3.0f, 1e-6f);
}

// An alignment and where a 40 x 20 text lands in the rectangle (100, 100, 200 x 100).
struct AlignmentCase {
  TextAnchor alignment;
  Vector2 bottomLeft;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const AlignmentCase& c, std::ostream* os) {
  *os << "alignment " << int(c.alignment);
}

// The base fixture already derives from the GoogleTest test class, so only the parameter interface
// is added here.
class TextAlignmentTest : public DrawListTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextAlignmentTest, TheTextSitsWhereItsAlignmentSays) {
  GameObject& canvas = makeCanvas();
  auto& text = element(canvas, "Label", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100})
                   .gameObject()
                   .addComponent<engine::Text>("abcd", 20);
  text.setAlignment(GetParam().alignment);
  text.setColor(Color::yellow());
  test.step();
  ASSERT_EQ(list().commands().size(), 1u);
  EXPECT_EQ(covered(list().commands()[0]), Rect(GetParam().bottomLeft.x, GetParam().bottomLeft.y, 40, 20));
  EXPECT_EQ(list().commands()[0].color, Color::yellow());
}

// The spare room is 200 - 40 = 160 across and 100 - 20 = 80 up. Left, centre and right therefore
// start at 100, 180 and 260, and lower, middle and upper at 100, 140 and 180.
INSTANTIATE_TEST_SUITE_P(NineWays, TextAlignmentTest,
                         ::testing::Values(AlignmentCase{TextAnchor::UpperLeft, {100, 180}},
                                           AlignmentCase{TextAnchor::UpperCenter, {180, 180}},
                                           AlignmentCase{TextAnchor::UpperRight, {260, 180}},
                                           AlignmentCase{TextAnchor::MiddleLeft, {100, 140}},
                                           AlignmentCase{TextAnchor::MiddleCenter, {180, 140}},
                                           AlignmentCase{TextAnchor::MiddleRight, {260, 140}},
                                           AlignmentCase{TextAnchor::LowerLeft, {100, 100}},
                                           AlignmentCase{TextAnchor::LowerCenter, {180, 100}},
                                           AlignmentCase{TextAnchor::LowerRight, {260, 100}}));

// Two words with their space take 9 x 10 = 90 of the 100 pixels, and a third would need 140, so it
// moves down. Lines are placed from the top: 100 - 20 = 80, then 60.
TEST_F(DrawListTest, TextWrapsBetweenWordsAtItsWidth) {
  GameObject& canvas = makeCanvas();
  auto& text = element(canvas, "Label", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100})
                   .gameObject()
                   .addComponent<engine::Text>("aaaa bbbb cccc", 20);
  test.step();
  ASSERT_EQ(list().commands().size(), 2u);
  EXPECT_EQ(covered(list().commands()[0]), Rect(0, 80, 90, 20));
  EXPECT_EQ(covered(list().commands()[1]), Rect(0, 60, 40, 20));
  // Without wrapping, all 14 characters stay on one line of 140 pixels, even though the rectangle
  // is only 100 wide.
  text.setWrap(false);
  test.step();
  ASSERT_EQ(list().commands().size(), 1u);
  EXPECT_EQ(covered(list().commands()[0]).width, 140);
}

// The text fits on one line, so each change adds exactly one to the count, however many frames
// follow.
TEST_F(DrawListTest, TextIsRasterisedOnceUntilItChanges) {
  GameObject& canvas = makeCanvas();
  auto& text = element(canvas, "Score", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 50})
                   .gameObject()
                   .addComponent<engine::Text>("0 - 0", 20);
  test.step(5);
  EXPECT_EQ(font->rasterized, 1);
  text.setText("1 - 0");
  test.step(5);
  EXPECT_EQ(font->rasterized, 2);
  text.setFontSize(30);
  test.step();
  EXPECT_EQ(font->rasterized, 3);
}

// A change to a kept text, and the width of its first line once drawn again.
struct TextChangeCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table below cannot capture anything and work
  // only on the text and rectangle passed in.
  void (*change)(engine::Text& text, engine::RectTransform& rect);
  float firstLineWidth;
};

void PrintTo(const TextChangeCase& c, std::ostream* os) {
  *os << c.name;
}

class TextChangeTest : public DrawListTest, public ::testing::WithParamInterface<TextChangeCase> {};

// Longer than a short string's inline storage, so the kept copy of the text is a real one.
constexpr const char* kLongText = "aaaa bbbb cccc dddd eeee";

// The width alone cannot prove a remake, because bold and line spacing leave it at 190. The font's
// count has to rise after the change and then stand still.
TEST_P(TextChangeTest, AKeptTextIsRemadeWhenWhatItShowsChangesAndNotBefore) {
  GameObject& canvas = makeCanvas();
  auto& rect = element(canvas, "Label", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100});
  auto& text = rect.gameObject().addComponent<engine::Text>(kLongText, 20);
  test.step(10);
  const int kept = font->rasterized;
  ASSERT_EQ(kept, 2) << "two lines, rasterised once over ten frames";

  GetParam().change(text, rect);
  test.step(10);
  // Only a rise is required, because the number of lines depends on the change: the narrower
  // rectangle gives three, no wrapping gives one.
  EXPECT_GT(font->rasterized, kept) << "the change is picked up";
  ASSERT_FALSE(list().commands().empty());
  EXPECT_EQ(covered(list().commands()[0]).width, GetParam().firstLineWidth);
  const int remade = font->rasterized;
  test.step(10);
  EXPECT_EQ(font->rasterized, remade) << "and kept again while nothing changes";
}

// At size 20, 19 characters fit in 200 pixels, giving 190. Eighteen z's give 180, since the next
// word would make 230. Size 30 makes glyphs 15 wide, so two words take 135 and a third would need
// 210.
INSTANTIATE_TEST_SUITE_P(
    Changes, TextChangeTest,
    ::testing::Values(
        TextChangeCase{
            "new text",
            [](engine::Text& label, engine::RectTransform&) { label.setText("zzzzzzzzzzzzzzzzzz yyyy"); },
            180},
        TextChangeCase{"narrower rect",
                       [](engine::Text&, engine::RectTransform& box) {
                         box.setSizeDelta({100, 100});
                       },
                       90},
        TextChangeCase{"no wrap", [](engine::Text& label, engine::RectTransform&) { label.setWrap(false); },
                       240},
        TextChangeCase{"bigger font",
                       [](engine::Text& label, engine::RectTransform&) { label.setFontSize(30); }, 135},
        TextChangeCase{"bold", [](engine::Text& label, engine::RectTransform&) { label.setBold(true); }, 190},
        TextChangeCase{"line spacing",
                       [](engine::Text& label, engine::RectTransform&) { label.setLineSpacing(2); }, 190}));

TEST_F(DrawListTest, AHiddenTextDrawsNothingAndShowsAgainUnchangedWithoutBeingRemade) {
  GameObject& canvas = makeCanvas();
  auto& text = element(canvas, "Label", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100})
                   .gameObject()
                   .addComponent<engine::Text>(kLongText, 20);
  test.step();
  // A copy is needed here, since the list changes while the text is hidden.
  const std::vector<ScreenDrawList::Command> shown = list().commands();
  ASSERT_EQ(shown.size(), 2u);
  // The plus signs turn both lambdas into function pointers of one type, which the braced list
  // needs. One hides the whole object, the other only the text component.
  for (void (*hide)(engine::Text&, bool) : {+[](engine::Text&t, bool on) { t.gameObject().setActive(on); },
                                            +[](engine::Text&t, bool on) { t.setEnabled(on); }}) {
    hide(text, false);
    test.step(3);
    EXPECT_TRUE(list().commands().empty());
    hide(text, true);
    test.step();
    ASSERT_EQ(list().commands().size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
      EXPECT_EQ(covered(list().commands()[i]), covered(shown[i]));
  }
  // Still the two lines of the first frame, after two rounds of hiding and showing.
  EXPECT_EQ(font->rasterized, 2);
}

TEST_F(DrawListTest, AScaledCanvasRasterisesTextAtThePixelsItShowsAt) {
  GameObject& canvasObject = makeCanvas();
  auto& canvas = *canvasObject.getComponent<engine::Canvas>();
  canvas.setScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
  canvas.setReferenceResolution({400, 300});  // two pixels per unit on 800 x 600
  // Both the position and the glyphs double: 10 units become 20 pixels, and two letters at 20
  // pixels high are 20 wide.
  element(canvasObject, "Label", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {100, 50})
      .gameObject()
      .addComponent<engine::Text>("ab", 10)
      .setAlignment(TextAnchor::LowerLeft);
  test.step();
  ASSERT_EQ(list().commands().size(), 1u);
  EXPECT_EQ(list().commands()[0].texture->height(), 20) << "10 units at 2 pixels each";
  EXPECT_EQ(covered(list().commands()[0]), Rect(20, 20, 20, 20));
}

// Draws a panel and a label from onOverlay.
class Hud : public engine::Behaviour {
 public:
  std::string score = "3";
  void onOverlay(engine::Overlay& overlay) override {
    // Since y runs upward, subtracting 40 from the height puts the panel against the top edge, at
    // y = 560. It is filled before the label so that the label lies over it.
    overlay.fillRect(Rect(0, overlay.screenHeight() - 40, 120, 40), Color::black());
    overlay.drawLabel(Rect(0, overlay.screenHeight() - 40, 120, 40), score, 20, Color::white(),
                      TextAnchor::MiddleCenter);
  }
};

TEST_F(DrawListTest, OverlayDrawingComesAfterTheCanvasesInCallOrder) {
  GameObject& canvas = makeCanvas();
  // Anchors from 0 to 1 with zero size stretch the image over the whole canvas.
  element(canvas, "Background", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
      .gameObject()
      .addComponent<engine::Image>();
  Hud& hud = test.create("Hud").addComponent<Hud>();
  test.step();
  ASSERT_EQ(list().commands().size(), 3u);
  EXPECT_EQ(covered(list().commands()[0]), Rect(0, 0, 800, 600));
  EXPECT_EQ(covered(list().commands()[1]), Rect(0, 560, 120, 40));
  EXPECT_EQ(list().commands()[1].color, Color::black());
  // Centred in 120 x 40 at (0, 560): x is (120 - 10) / 2 = 55 and y is 560 + (40 - 20) / 2 = 570.
  EXPECT_EQ(covered(list().commands()[2]), Rect(55, 570, 10, 20)) << "one 10 x 20 glyph in the middle";

  test.step(3);
  EXPECT_EQ(font->rasterized, 1) << "a label drawn every frame is rasterised once";
  // The "4" is the second rasterisation. Its frame does not draw "3", so going back to "3" costs a
  // third.
  hud.score = "4";
  test.step();
  hud.score = "3";
  test.step();
  EXPECT_EQ(font->rasterized, 3) << "a label not drawn for a frame is dropped";
}

TEST_F(DrawListTest, ALongOverlayLabelIsKeptWhileDrawnAndRemadeWhenItChanges) {
  Hud& hud = test.create("Hud").addComponent<Hud>();
  hud.score = kLongText;
  test.step(5);
  EXPECT_EQ(font->rasterized, 3) << "three lines wrapped at 120 pixels, once over five frames";
  // The new text makes two lines, which brings the count from 3 to 5.
  hud.score = "zzzzzzzzzzzzzzzzzz yyyy";
  test.step();
  EXPECT_EQ(font->rasterized, 5);
  ASSERT_EQ(list().commands().size(), 3u) << "the panel and two lines";
  EXPECT_EQ(covered(list().commands()[1]).width, 180) << "a word wider than the label keeps a line to itself";
}

TEST_F(DrawListTest, WithNoFontTextsDrawNothing) {
  // Takes away the font that SetUp installed, so both the canvas text and the overlay label have
  // nothing to draw with.
  engine::Font::install(engine::Font::Style::Regular, nullptr);
  GameObject& canvas = makeCanvas();
  element(canvas, "Label", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100})
      .gameObject()
      .addComponent<engine::Text>("x");
  test.create("Hud").addComponent<Hud>();
  test.step();
  ASSERT_EQ(list().commands().size(), 1u) << "only the overlay's panel";
}

}  // namespace
