/*
 * Checks that painting pictures ahead of the first frame reaches just the images a canvas shows,
 * and that it makes no difference to what is drawn. The pictures are deferred textures, whose
 * paint function runs later than their creation, so a test can ask a texture whether it has been
 * painted yet.
 */
#include "engine/ui/ShownImages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::GameObject;
using engine::Texture;

// Makes a new texture on each call, so painting one image's picture cannot mark another's as
// painted.
std::shared_ptr<engine::Sprite> deferredSprite() {
  return engine::Sprite::create(
      Texture::deferred(8, 8, [](Texture& target) { target.fill(engine::Color(0.2f, 0.4f, 0.6f)); }));
}

class ShownImagesTest : public ui_test::UiTestScene {
 protected:
  // An image with a picture not painted yet, under `parent`.
  engine::Image& image(GameObject& parent, std::string name) {
    engine::RectTransform& rect =
        element(parent, std::move(name), {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
    return rect.gameObject().addComponent<engine::Image>(deferredSprite());
  }
  static bool painted(const engine::Image& image) { return image.sprite()->texture->painted(); }
};

TEST_F(ShownImagesTest, PaintsOnlyThePicturesTheCanvasesShow) {
  GameObject& canvas = makeCanvas();
  engine::Image& shown = image(canvas, "Shown");
  engine::Image& onInactive = image(canvas, "OnInactive");
  onInactive.gameObject().setActive(false);
  engine::Image& hidden = image(canvas, "Hidden");
  hidden.setShown(false);
  engine::Image& disabled = image(canvas, "Disabled");
  disabled.setEnabled(false);
  // A second canvas is needed here, because switching off the first would also hide the image that
  // must be painted.
  GameObject& offCanvas = makeCanvas("Off");
  engine::Image& onDisabledCanvas = image(offCanvas, "OnDisabledCanvas");
  offCanvas.getComponent<engine::Canvas>()->setEnabled(false);
  engine::Image& loose = test.create("Loose").addComponent<engine::Image>(deferredSprite());

  engine::paintShownImages(test.world());

  EXPECT_TRUE(painted(shown));
  for (const engine::Image* unseen : {&onInactive, &hidden, &disabled, &onDisabledCanvas, &loose})
    EXPECT_FALSE(painted(*unseen)) << unseen->gameObject().name();
}

TEST_F(ShownImagesTest, APicturePaintedAheadDrawsAsOnePaintedAtItsFirstFrame) {
  GameObject& canvas = makeCanvas();
  engine::Image& ahead = image(canvas, "Ahead");
  engine::paintShownImages(test.world());
  // Added after the painting call, so its texture stays unpainted until the step draws it. Both
  // images have the same place and size, which is why their corners can be compared, and the
  // earlier one is drawn first.
  engine::Image& atFirstFrame = image(canvas, "AtFirstFrame");
  test.step();

  const auto& commands = test.runtime().screenDrawList().commands();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].texture, ahead.sprite()->texture);
  EXPECT_EQ(commands[0].corners, commands[1].corners);
  EXPECT_EQ(ahead.sprite()->texture->bytes(), atFirstFrame.sprite()->texture->bytes());
}

}  // namespace
