#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace lib {

// A callback without arguments that knows whether it is the same callback as another: copies of one
// callback are equal, two callbacks made apart are not (the way a sprite can tell whether it was asked
// again for what it already does).
class AnimationCallback {
 public:
  AnimationCallback() = default;
  AnimationCallback(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): none, as an argument.
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&>>>
  AnimationCallback(F call)  // NOLINT(google-explicit-constructor): made from any callable.
      : call_(std::make_shared<const std::function<void()>>(std::move(call))) {}

  explicit operator bool() const { return call_ != nullptr; }
  void operator()() const {
    if (call_) (*call_)();
  }
  bool operator==(const AnimationCallback& other) const { return call_ == other.call_; }

 private:
  std::shared_ptr<const std::function<void()>> call_;
};

}  // namespace lib
