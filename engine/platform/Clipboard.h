#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The system clipboard for plain text. The windowed platform installs the real one; without it (tests,
// headless runs) the text is kept in memory, so a copy is never lost and can be read back.
class Clipboard {
 public:
  using Writer = std::function<bool(const std::string& text)>;

  // Puts the text on the clipboard; false when the system refused it.
  static bool setText(std::string_view text);
  // The last text this run put there.
  static const std::string& lastText();
  // Installs the system clipboard; an empty writer goes back to memory only.
  static void setWriter(Writer writer);
};

}  // namespace engine
