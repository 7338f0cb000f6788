#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RowLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::ScreenDrawList;
using engine::UiSystem;
using engine::Vector2;

bool sameCommand(const ScreenDrawList::Command& a, const ScreenDrawList::Command& b) {
  return a.corners == b.corners && a.uv == b.uv && a.color == b.color && a.texture == b.texture &&
         a.material == b.material && a.clip == b.clip;
}

bool sameDrawing(const std::vector<ScreenDrawList::Command>& a,
                 const std::vector<ScreenDrawList::Command>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameCommand);
}

// A menu canvas with a title, a row of three buttons closed up by a row layout and a slider, under a
// score canvas drawn on top of it.
class KeptLayoutScene : public ui_test::UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    engine::Font::install(engine::Font::Style::Regular, font);
    menu = &makeCanvas("Menu", 0);
    hud = &makeCanvas("Hud", 1);
    title = &element(*menu, "Title", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {300, 40});
    titleImage = &title->gameObject().addComponent<Image>(nullptr, Color::blue());
    row = &element(*menu, "Row", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    row->gameObject().addComponent<engine::RowLayout>().spacing = 120.0f;
    const Color colours[] = {Color::red(), Color::green(), Color::yellow()};
    for (int i = 0; i < 3; ++i) {
      RectTransform& rect = element(row->gameObject(), "Button" + std::to_string(i), {0.5f, 0.5f},
                                    {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 40});
      rect.gameObject().addComponent<Image>(nullptr, colours[i]);
      buttons.push_back(&rect.gameObject().addComponent<engine::Button>());
    }
    RectTransform& track = element(*menu, "Slider", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 20}, {200, 20});
    slider = &track.gameObject().addComponent<engine::Slider>();
    RectTransform& fill = element(track.gameObject(), "Fill", {0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0});
    fill.gameObject().addComponent<Image>(nullptr, Color::white());
    slider->setFillRect(&fill);
    slider->setValue(0.25f);
    score = &engine::ScreenBuilder::element(*hud, "Score",
                                            engine::Placement::at({0, 1}, {0, 1}, {10, -10}, {200, 30}))
                 .gameObject()
                 .addComponent<engine::Text>("0 - 0", 20);
    test.step(2);
  }

 public:
  // The changes below reach into the scene.
  using UiTestScene::element;
  using UiTestScene::test;

  const UiSystem::Stats& stats() { return test.runtime().ui().stats(); }
  std::vector<ScreenDrawList::Command> drawn() { return test.runtime().screenDrawList().commands(); }
  // What a frame draws with every canvas laid out and drawn from scratch (installing a font, even the
  // one installed, makes the screen interface redo them all).
  std::vector<ScreenDrawList::Command> drawnFromScratch() {
    engine::Font::install(engine::Font::Style::Regular, engine::Font::get(engine::Font::Style::Regular));
    test.step();
    return drawn();
  }

  std::shared_ptr<ui_test::BoxFont> font = std::make_shared<ui_test::BoxFont>();
  GameObject* menu = nullptr;
  GameObject* hud = nullptr;
  RectTransform* title = nullptr;
  Image* titleImage = nullptr;
  RectTransform* row = nullptr;
  std::vector<engine::Button*> buttons;
  engine::Slider* slider = nullptr;
  engine::Text* score = nullptr;
};

struct Change {
  std::string name;
  std::function<void(KeptLayoutScene&)> apply;
  // How many canvases are laid out and drawn again, and how many graphics are drawn again on their own.
  std::uint64_t canvasesRedone;
  std::uint64_t graphicsRedrawn = 0;
};

class KeptLayoutTest : public KeptLayoutScene, public ::testing::WithParamInterface<Change> {};

// A change lays out and draws again the canvases it touches (a change of look, only its graphic), in
// its frame, the same as a layout from scratch would; then ten frames with nothing changed redo nothing.
TEST_P(KeptLayoutTest, AChangeRedoesWhatItTouchesOnceAndTheResultMatchesALayoutFromScratch) {
  const std::vector<ScreenDrawList::Command> before = drawn();
  const UiSystem::Stats start = stats();
  GetParam().apply(*this);
  test.step();
  EXPECT_EQ(stats().canvasLayouts - start.canvasLayouts, GetParam().canvasesRedone);
  EXPECT_EQ(stats().canvasDrawings - start.canvasDrawings, GetParam().canvasesRedone);
  EXPECT_EQ(stats().graphicDrawings - start.graphicDrawings, GetParam().graphicsRedrawn);
  const std::vector<ScreenDrawList::Command> after = drawn();
  EXPECT_FALSE(sameDrawing(after, before)) << "the change does not show";

  const UiSystem::Stats settled = stats();
  test.step(10);
  EXPECT_EQ(stats().canvasLayouts, settled.canvasLayouts);
  EXPECT_EQ(stats().canvasDrawings, settled.canvasDrawings);
  EXPECT_EQ(stats().graphicDrawings, settled.graphicDrawings);
  EXPECT_TRUE(sameDrawing(drawn(), after));
  EXPECT_TRUE(sameDrawing(drawnFromScratch(), after)) << "a kept layout is stale";
}

const Change kChanges[] = {
    {"RectTransformMoved",
     [](KeptLayoutScene& s) {
       s.title->setAnchoredPosition({40, -10});
     },
     1},
    {"TextChanged", [](KeptLayoutScene& s) { s.score->setText("1 - 0"); }, 0, 1},
    {"ImageRecoloured", [](KeptLayoutScene& s) { s.titleImage->setColor(Color::black()); }, 0, 1},
    {"ElementDeactivatedUnderARowLayout",
     [](KeptLayoutScene& s) { s.buttons[1]->gameObject().setActive(false); }, 1},
    {"GraphicDisabled", [](KeptLayoutScene& s) { s.titleImage->setEnabled(false); }, 1},
    {"ComponentAdded",
     [](KeptLayoutScene& s) { s.row->gameObject().addComponent<Image>(nullptr, Color::gray()); }, 1},
    {"ComponentRemoved", [](KeptLayoutScene& s) { s.test.world().destroy(*s.titleImage); }, 1},
    {"ElementDestroyed", [](KeptLayoutScene& s) { s.test.world().destroy(s.buttons[2]->gameObject()); }, 1},
    {"ChildReordered",
     [](KeptLayoutScene& s) {
       engine::Transform& first = s.buttons[0]->transform();
       first.setParent(nullptr);
       first.setParent(&s.row->transform(), false);
     },
     1},
    {"ElementMovedToAnotherCanvas",
     [](KeptLayoutScene& s) { s.title->transform().setParent(&s.hud->transform(), false); }, 2},
    {"ElementScaled",
     [](KeptLayoutScene& s) {
       s.title->transform().setLocalScale({1.5f, 1.5f, 1});
     },
     1},
    {"ElementTurned",
     [](KeptLayoutScene& s) {
       s.title->transform().setLocalEulerAngles({0, 0, 15});
     },
     1},
    {"ScreenResized", [](KeptLayoutScene&) { engine::Screen::setSize(1024, 768); }, 2},
    {"CanvasRescaled",
     [](KeptLayoutScene& s) { s.menu->getComponent<engine::Canvas>()->setScaleFactor(1.25f); }, 1},
    {"ControlMadeNotInteractable", [](KeptLayoutScene& s) { s.buttons[0]->setInteractable(false); }, 0, 1},
    {"SliderMoved", [](KeptLayoutScene& s) { s.slider->setValue(0.75f); }, 1},
    {"ElementCreated",
     [](KeptLayoutScene& s) {
       s.element(*s.hud, "Badge", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 20})
           .gameObject()
           .addComponent<Image>(nullptr, Color(0, 1, 1, 1));
     },
     1},
    {"FontInstalled",
     [](KeptLayoutScene&) {
       engine::Font::install(engine::Font::Style::Regular, std::make_shared<ui_test::BoxFont>());
     },
     2},
    // Canvases leaving, or changing places, keep what they drew.
    {"CanvasDeactivated", [](KeptLayoutScene& s) { s.hud->setActive(false); }, 0},
    {"CanvasPutBelow", [](KeptLayoutScene& s) { s.hud->getComponent<engine::Canvas>()->setSortOrder(-1); },
     0},
};

INSTANTIATE_TEST_SUITE_P(Changes, KeptLayoutTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& change) { return change.param.name; });

// Sets the values the screen already shows, every frame, as game code that polls its state does.
class SameValues : public engine::Behaviour {
 public:
  KeptLayoutScene* scene = nullptr;
  void onFrame() override {
    scene->title->setAnchoredPosition({0, -10});
    scene->titleImage->setColor(Color::blue());
    scene->score->setText("0 - 0");
    scene->slider->setValue(0.25f);
    scene->buttons[0]->gameObject().setActive(true);
  }
};

class KeptLayoutSceneTest : public KeptLayoutScene {};

TEST_F(KeptLayoutSceneTest, NothingIsRedoneWhileTheValuesSetAreTheOnesShown) {
  test.create("Poller").addComponent<SameValues>().scene = this;
  script.moveMouse({400, 300});
  test.step();
  const UiSystem::Stats settled = stats();
  test.step(10);
  EXPECT_EQ(stats().canvasLayouts, settled.canvasLayouts);
  EXPECT_EQ(stats().canvasDrawings, settled.canvasDrawings);
  EXPECT_EQ(stats().graphicDrawings, settled.graphicDrawings);
}

// Questions asked between frames (which control a pointer would reach) see a change made since.
TEST_F(KeptLayoutSceneTest, APointerTargetFollowsAnElementMovedSinceTheLastFrame) {
  UiSystem& ui = test.runtime().ui();
  const Vector2 far{700, 500};
  EXPECT_EQ(ui.pointerTargetAt(far), nullptr);
  buttons[0]->gameObject().transform().setParent(&menu->transform(), false);
  buttons[0]->getComponent<RectTransform>()->setAnchoredPosition({300, 200});
  EXPECT_EQ(ui.pointerTargetAt(far), &buttons[0]->gameObject());
}

// A scene loaded since the last frame is what a hit test finds; the screen it replaced, whose elements
// are gone, is never read.
class SceneLoadHitTest : public ui_test::UiTestScene {};

TEST_F(SceneLoadHitTest, AHitTestAfterASceneLoadFindsTheNewSceneBeforeAnyFrame) {
  auto scene = [this](std::string name, Vector2 buttonAt) {
    return [this, name, buttonAt](engine::World&) { button(makeCanvas(name), name + " button", buttonAt); };
  };
  test.world().scenes().add(0, "Left", scene("Left", {100, 100}));
  test.world().scenes().add(1, "Right", scene("Right", {700, 100}));
  test.world().loadScene("Left");
  test.step();
  UiSystem& ui = test.runtime().ui();
  ASSERT_NE(ui.hitAt({100, 100}), nullptr);
  test.world().loadScene("Right");
  test.world().applyPendingSceneLoad();
  EXPECT_EQ(ui.hitAt({100, 100}), nullptr);
  const GameObject* hit = ui.hitAt({700, 100});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name(), "Right button");
}

}  // namespace
