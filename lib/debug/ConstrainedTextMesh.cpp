/*
 * Finds a text mesh in the object's children and sets its text, breaking lines that measure wider
 * than the target. Measuring goes through the sizer, which onCreate fills in only when none was
 * supplied. Until a mesh is found, setText does nothing.
 */
#include "lib/debug/ConstrainedTextMesh.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace lib {

namespace {

// Keeps empty parts, so blank lines survive wrapping, and returns at least one part even for empty
// text.
std::vector<std::string_view> split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(at, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

void ConstrainedTextMesh::onCreate() {
  mesh = gameObject().getComponentInChildren<engine::TextMesh>(true);
  if (!mesh) {
    engine::log::error(fmt::format("No text mesh in children of {}", gameObject().name()));
    gameObject().world().destroy(*this);
    return;
  }
  if (!sizer) {
    // Measures on the real mesh, so the shown text is put back before returning.
    sizer = [this](std::string_view probe) {
      const std::string kept = mesh->text();
      mesh->setText(std::string(probe));
      const float width = mesh->bounds().size().x;
      mesh->setText(kept);
      return width;
    };
  }
}

void ConstrainedTextMesh::setText(std::string value) {
  if (!mesh) return;
  if (!sizer || sizer(value) <= targetWidth) {
    mesh->setText(std::move(value));
    return;
  }
  std::string wrapped;
  for (std::string_view line : split(value, '\n')) {
    std::string current;
    for (std::string_view word : split(line, ' ')) {
      const std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
      // Greedy wrapping: if "one two" fits but "one two three" does not, "one two" is written out
      // and "three" starts the next line.
      if (!current.empty() && sizer(candidate) > targetWidth) {
        wrapped += current + "\n";
        current = std::string(word);
      } else {
        current = candidate;
      }
    }
    wrapped += current + "\n";
  }
  // Drops the newline added after the last line; there is always one, since split never returns an
  // empty list.
  wrapped.pop_back();
  mesh->setText(std::move(wrapped));
}

}  // namespace lib
