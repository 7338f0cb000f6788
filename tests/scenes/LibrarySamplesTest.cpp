/*
 * Runs the library samples scene and checks its texts, effects and language menu through touches
 * and arrow keys. The fixture loads the scene into a fresh world for each test and puts back the
 * library's static state afterwards. Its helpers find items by their path under one root object,
 * read their captions and turn an item's place in the world into a touch on the screen. The second
 * test is one sequence: which menu is showing decides what the next tap or key does.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "lib/debug/PersistentDebugLine.h"
#include "lib/input/CustomInput.h"
#include "lib/localisation/LanguageNumbers.h"
#include "lib/localisation/Translator.h"
#include "lib/relays/GameMenu.h"
#include "scenes/Scenes.h"
#include "shell/SceneTable.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::KeyCode;

class LibrarySamplesScene : public ::testing::Test {
 protected:
  void SetUp() override {
    scenes::registerAll(test.world().scenes());
    test.world().loadScene(shell::SceneTable::LibrarySamples.name);
    test.world().applyPendingSceneLoad();
    test.step(2);
  }
  // The language, the current menu and the custom input are static and outlive the world, so a
  // test that ended in Spanish would pass that on to the next.
  void TearDown() override {
    lib::Translator::setLanguage(lib::LanguageNumbers::English);
    lib::GameMenu::setCurrentGameMenu(nullptr);
    lib::CustomInput::reset();
  }

  engine::Transform& item(const char* path) {
    return *test.world().find("Library samples")->transform().find(path);
  }
  std::string caption(const char* itemPath) {
    return item(itemPath).find("Caption")->gameObject().getComponent<engine::TextMesh>()->text();
  }
  std::string title() { return test.world().find("Title")->getComponent<engine::TextMesh>()->text(); }
  int bursts() {
    int count = 0;
    // Adds one for each particle system active in the hierarchy. Tests compare this with an
    // earlier count, so systems already active do not matter.
    for (auto* object : test.world().findObjectsOfType<engine::ParticleSystem>())
      count += object->gameObject().activeInHierarchy();
    return count;
  }
  void tap(const char* itemPath) {
    const engine::Vector3 at = item(itemPath).position();
    // Touches are given in screen coordinates, so the item's world position goes through the main
    // camera first.
    const engine::Vector3 screen = engine::Camera::main()->worldToScreenPoint(at);
    input.touchDown(0, {screen.x, screen.y});
    test.step();
    input.touchUp(0, {screen.x, screen.y});
    test.step(2);
  }
  void press(KeyCode key) {
    input.pressKey(key);
    test.step(2);
    input.releaseKey(key);
    test.step(2);
  }

  testing_support::TestWorld test;
  engine::ScriptedInput input{test.runtime().input()};
};

TEST_F(LibrarySamplesScene, ShowsItsTextsArrowsAndPanelInEnglish) {
  EXPECT_EQ(title(), "Library samples\nTouch or use the arrow keys");
  EXPECT_EQ(caption("Menus/Main menu/Play"), "Play");
  EXPECT_FALSE(lib::PersistentDebugLine::segments().empty());
  EXPECT_FALSE(engine::DebugLines::visible(test.time().time(), test.time().frameCount()).empty());
}

TEST_F(LibrarySamplesScene, TouchesAndKeysLaunchEffectsAndSwitchTheLanguage) {
  const int before = bursts();
  tap("Menus/Main menu/Play");
  EXPECT_EQ(bursts(), before + 1) << "a tap on Play launches an effect";
  press(KeyCode::LeftArrow);
  EXPECT_EQ(bursts(), before + 2) << "so does its key";

  tap("Menus/Main menu/Language");
  // The hidden item is still found by its path, so its active state can be read.
  EXPECT_FALSE(item("Menus/Main menu/Play").gameObject().activeInHierarchy())
      << "the language menu replaced the main one";
  tap("Menus/Language menu/Spanish");
  EXPECT_EQ(lib::Translator::Language(), lib::LanguageNumbers::Spanish);
  EXPECT_EQ(title(), "Muestras de la biblioteca\nToca o usa las flechas");
  EXPECT_EQ(caption("Menus/Main menu/Play"), "Jugar");

  // Right opens the language menu from the main one, and up then picks English there.
  press(KeyCode::RightArrow);
  press(KeyCode::UpArrow);
  EXPECT_EQ(lib::Translator::Language(), lib::LanguageNumbers::English) << "the same through the keys";
  EXPECT_EQ(caption("Menus/Main menu/Language"), "Language");
}

}  // namespace
