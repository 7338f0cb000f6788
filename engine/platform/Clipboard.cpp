/*
 * Holds the last copied text and the installed writer in one process-wide state.
 */
#include "engine/platform/Clipboard.h"

namespace engine {

namespace {

struct State {
  Clipboard::Writer writer;
  std::string last;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

bool Clipboard::setText(std::string_view text) {
  State& s = state();
  // The text is stored first, so lastText() returns it even when the writer refuses.
  s.last = std::string(text);
  return !s.writer || s.writer(s.last);
}

const std::string& Clipboard::lastText() {
  return state().last;
}

void Clipboard::setWriter(Writer writer) {
  state().writer = std::move(writer);
}

}  // namespace engine
