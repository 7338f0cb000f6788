/*
 * Drives in-place text editing through scripted key presses and typed characters, each followed by
 * a world step so that the component sees the input. One text at a time is active, and activating
 * another takes the role from the first.
 */
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "lib/debug/EditableTextMesh.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::KeyCode;
using lib::EditableTextMesh;

class EditableTextMeshTest : public ::testing::Test {
 protected:
  EditableTextMesh& editable(std::string text) {
    auto& mesh = test.create("Text").addComponent<engine::TextMesh>(std::move(text));
    return EditableTextMesh::Create(mesh);
  }
  void type(std::string_view text) {
    script.typeText(text);
    test.step();
  }
  // Two steps let the press and the release each be seen on a frame of their own.
  void press(KeyCode key) {
    script.pressKey(key);
    test.step();
    script.releaseKey(key);
    test.step();
  }
  testing_support::TestWorld test;
  engine::ScriptedInput script{test.runtime().input()};
};

TEST_F(EditableTextMeshTest, TypingInsertsAtTheInsertionPointAndKeysMoveAndRemove) {
  EditableTextMesh& name = editable("");
  name.setActive(true);
  type("ab");
  press(KeyCode::LeftArrow);
  type("c");
  EXPECT_EQ(name.text(), "acb");
  press(KeyCode::Home);
  type("ñ");
  EXPECT_EQ(name.text(), "ñacb") << "characters, not bytes";
  // From "ñ|acb" Delete takes the "a" after the insertion point, then the backspace takes the
  // whole two-byte "ñ" before it.
  press(KeyCode::Delete);
  type("\b");
  EXPECT_EQ(name.text(), "cb");
  press(KeyCode::End);
  type("\bz");
  EXPECT_EQ(name.text(), "cz");

  // "cz" has room for one more character, so "a" goes in and "bcd" is dropped.
  name.maxLength = 3;
  type("abcd");
  EXPECT_EQ(name.text(), "cza");
}

TEST_F(EditableTextMeshTest, OneTextAtATimeAndEscapeRestoresWhileReturnKeeps) {
  EditableTextMesh& first = editable("Home");
  EditableTextMesh& second = editable("Away");
  first.setActive(true);
  second.setActive(true);
  EXPECT_FALSE(first.Active());
  EXPECT_EQ(EditableTextMesh::activeOne(), &second);

  type("s");
  press(KeyCode::Escape);
  EXPECT_EQ(second.text(), "Away");
  EXPECT_FALSE(second.Active());

  // Activating again puts the insertion point at the end, so "s" gives "Aways", which Return
  // keeps.
  second.setActive(true);
  type("s");
  press(KeyCode::Return);
  EXPECT_EQ(second.text(), "Aways");
  EXPECT_EQ(EditableTextMesh::activeOne(), nullptr);
  type("x");
  EXPECT_EQ(second.text(), "Aways") << "an inactive text takes no typing";
}

}  // namespace
