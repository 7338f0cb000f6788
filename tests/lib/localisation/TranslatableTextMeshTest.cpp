/*
 * Steps a small world holding text meshes and checks which words end up on them. The translating
 * component takes its entry from a translator, puts it on a text mesh on its own object or below,
 * and follows later changes of the language. Languages are written as temporary sources first,
 * because the translators load from them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "lib/localisation/TranslatableTextMesh.h"
#include "tests/lib/localisation/LanguageFiles.h"
#include "tests/support/TestWorld.h"

namespace {

using lib::LanguageNumbers::English;
using lib::LanguageNumbers::Spanish;

TEST(TranslatableTextMeshTest, ShowsItsTextOnTheTextBelowOrRemovesItselfWithoutOne) {
  testing_support::LanguageFiles files;
  files.write("English", "0 = Play\n");
  testing_support::TestWorld test;
  engine::GameObject& button = test.create("Button");
  engine::GameObject& caption = test.create("Caption");
  // The component sits on the button and the text on its child, so finding it takes a search down
  // the hierarchy.
  caption.transform().setParent(&button.transform());
  auto& text = caption.addComponent<engine::TextMesh>();
  button.addComponent<lib::TranslatableTextMesh>().value = {0, files.translator({{English, "English"}})};
  engine::GameObject& bare = test.create("Bare");
  // Held by a Ref because the component removes itself during the step; the Ref then tests false
  // where a plain reference would dangle.
  engine::Ref<lib::TranslatableTextMesh> orphan = bare.addComponent<lib::TranslatableTextMesh>();

  // The capture has to exist before the step, in which the error is logged.
  engine::log::Capture log;
  test.step();
  EXPECT_EQ(text.text(), "Play");
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "Text mesh not found"));
  EXPECT_FALSE(orphan) << "removed itself";
}

TEST(TranslatableTextMeshTest, ShowsTheTextAgainWhenTheLanguageChanges) {
  testing_support::LanguageFiles files;
  files.write("English", "0 = Play\n");
  files.write("Spanish", "0 = Jugar\n");
  testing_support::TestWorld test;
  auto& text = test.create("Caption").addComponent<engine::TextMesh>();
  text.gameObject().addComponent<lib::TranslatableTextMesh>().value = {
      0, files.translator({{English, "English"}, {Spanish, "Spanish"}})};
  test.step();
  lib::Translator::setLanguage(Spanish);
  // No step lies between the switch and this check: the text is replaced within the call to
  // setLanguage.
  EXPECT_EQ(text.text(), "Jugar");
  // Switching back also leaves English in force for later tests, as the language is static.
  lib::Translator::setLanguage(English);
  EXPECT_EQ(text.text(), "Play");
}

}  // namespace
