#pragma once

#include <string_view>
#include <utility>

namespace engine {

class Component;

// The boundary between the runtime and a component's own code. An exception that escapes a hook or a
// named call is caught here and logged with the component, its object and the hook named; the frame goes
// on. A behaviour whose hooks throw in kFailingFramesToDisable frames in a row is disabled, so that one
// broken behaviour neither floods the log nor takes the game down.
class HookGuard {
 public:
  static constexpr int kFailingFramesToDisable = 3;

  template <class Call>
  static void call(Component& component, std::string_view hook, Call&& body) {
    call(&component, hook, std::forward<Call>(body));
  }
  // The same for code that may belong to no component (null): it is named by `hook` alone.
  template <class Call>
  static void call(Component* component, std::string_view hook, Call&& body) {
    try {
      body();
    } catch (...) {
      failed(component, hook);
    }
  }

 private:
  // Inside the catch: reads the exception in flight, logs it and counts the failing frame.
  static void failed(Component* component, std::string_view hook);
};

}  // namespace engine
