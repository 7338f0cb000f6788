#pragma once

#include <climits>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

namespace lib {

// Keyboard editing of the 3D text on its object: arrows, Home and End move the insertion point, Delete
// and Backspace remove, Return ends the editing and Escape (when allowed) ends it restoring the text
// from before. At most one editable text takes the keyboard at a time.
class EditableTextMesh : public engine::Behaviour {
 public:
  // The longest text kept, in characters.
  int maxLength = INT_MAX;
  // Set by the author for the text's users; the editing takes any character.
  bool allowAlpha = true;
  bool allowSymbol = true;
  bool allowNum = true;
  // Escape ends the editing and restores the text.
  bool escapable = true;
  // The insertion point, in characters.
  int insertAt = 0;
  std::string previousText;
  engine::Ref<engine::TextMesh> textMesh;

  // The text on the object, or empty without one; setting it puts the insertion point at its end and
  // keeps it as the text to restore.
  std::string text() const;
  void setText(std::string value);

  bool Active() const { return isActive; }
  void setActive(bool active);
  // The editable text taking the keyboard, if any.
  static EditableTextMesh* activeOne();

  // Gets or adds the component on the text's object, escapable.
  static EditableTextMesh& Create(engine::TextMesh& text);

  void onCreate() override;
  void onFrame() override;
  void onDisable() override;

 private:
  bool isActive = false;
};

}  // namespace lib
