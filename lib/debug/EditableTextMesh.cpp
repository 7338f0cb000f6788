/*
 * Applies a frame's key presses and typed characters to a text mesh. Each frame the mesh's UTF-8
 * text is decoded to characters, edited at the insertion point, cut to the maximum length and
 * encoded back. A shared reference records which text is being edited, and setActive moves it from
 * one to another.
 */
#include "lib/debug/EditableTextMesh.h"

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace lib {

namespace {

// One reference shared by all instances.
engine::Ref<EditableTextMesh>& active() {
  static engine::Ref<EditableTextMesh> one;
  return one;
}

// Editing works on characters, not on the bytes of their UTF-8 form.
std::u32string decoded(std::string_view text) {
  std::u32string characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length, and the mask below keeps its payload bits. For C3
    // A9 the length is 2, C3 & 1F is 3, and (3 << 6) | 29 gives E9.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + std::size_t(k) < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3F);
    characters.push_back(c);
    i += std::size_t(length);
  }
  return characters;
}

// The reverse of decoded: E9 becomes the two bytes C3 A9.
std::string encoded(std::u32string_view characters) {
  std::string text;
  for (char32_t c : characters) {
    if (c < 0x80) {
      text.push_back(char(c));
    } else if (c < 0x800) {
      text += {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
      text += {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    } else {
      text += {char(0xF0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3F)), char(0x80 | ((c >> 6) & 0x3F)),
               char(0x80 | (c & 0x3F))};
    }
  }
  return text;
}

}  // namespace

std::string EditableTextMesh::text() const {
  return textMesh ? textMesh->text() : std::string{};
}

void EditableTextMesh::setText(std::string value) {
  if (!textMesh) return;
  // Counted in characters, since a byte count would overshoot after any non-ASCII text.
  insertAt = int(decoded(value).size());
  previousText = value;
  textMesh->setText(std::move(value));
}

void EditableTextMesh::setActive(bool activate) {
  if (activate == isActive) return;
  // The previous text must step down before this one registers, because its setActive(false)
  // clears the shared reference.
  if (EditableTextMesh* current = active().get(); current && current != this) current->setActive(false);
  isActive = activate;
  active() = activate ? this : nullptr;
  if (activate && textMesh) {
    // Snapshot for Escape to restore.
    previousText = text();
    insertAt = int(decoded(previousText).size());
  }
}

EditableTextMesh* EditableTextMesh::activeOne() {
  return active().get();
}

EditableTextMesh& EditableTextMesh::Create(engine::TextMesh& text) {
  EditableTextMesh* editable = text.getComponent<EditableTextMesh>();
  if (!editable) editable = &text.gameObject().addComponent<EditableTextMesh>();
  // Set on an existing component too, replacing an earlier false.
  editable->escapable = true;
  return *editable;
}

void EditableTextMesh::onCreate() {
  textMesh = getComponent<engine::TextMesh>();
}

void EditableTextMesh::onDisable() {
  if (active().get() == this) active() = nullptr;
}

void EditableTextMesh::onFrame() {
  const engine::Input& input = engine::Input::current();
  if (isActive && escapable && input.getKeyDown(engine::KeyCode::Escape)) {
    if (textMesh) textMesh->setText(previousText);
    setActive(false);
  }
  // Handled before typed characters are read, so the Return key adds nothing to the text.
  if (input.getKeyDown(engine::KeyCode::Return)) setActive(false);
  if (!isActive || !textMesh) return;

  std::u32string characters = decoded(textMesh->text());
  if (input.getKeyDown(engine::KeyCode::LeftArrow)) insertAt -= 1;
  if (input.getKeyDown(engine::KeyCode::RightArrow)) insertAt += 1;
  if (input.getKeyDown(engine::KeyCode::Home)) insertAt = 0;
  if (input.getKeyDown(engine::KeyCode::End)) insertAt = int(characters.size());
  // The text may have become shorter since the last frame, and the arrow keys can step past either
  // end.
  insertAt = std::clamp(insertAt, 0, int(characters.size()));
  if (input.getKeyDown(engine::KeyCode::Delete) && insertAt < int(characters.size()))
    characters.erase(std::size_t(insertAt), 1);

  for (char32_t typed : decoded(input.inputString())) {
    // Backspace arrives as a typed character and removes the one before the insertion point,
    // whereas Delete above removes the one after it.
    if (typed == U'\b') {
      if (insertAt > 0) characters.erase(std::size_t(--insertAt), 1);
    } else if (typed == U'\n' || typed == U'\r') {
      setActive(false);
      // Characters typed after the line break are dropped; those before it are still written to
      // the mesh below.
      break;
    } else {
      characters.insert(std::size_t(insertAt++), 1, typed);
    }
  }
  // Cuts from the end, wherever the typing happened: with a limit of 5, typing x at the start of
  // "abcde" leaves "xabcd".
  if (int(characters.size()) > maxLength) characters.resize(std::size_t(maxLength));
  textMesh->setText(encoded(characters));
}

}  // namespace lib
