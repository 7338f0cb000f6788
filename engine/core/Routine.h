#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// Identifies a running routine so it can be stopped.
using RoutineId = std::uint64_t;

// What a suspended routine waits for before it resumes.
struct RoutineWait {
  enum class Kind { Nothing, GameTime, RealTime, NextFrame, EndOfFrame, Until, Child };
  Kind kind = Kind::Nothing;
  double until = 0.0;               // GameTime, RealTime: the clock reading to resume at
  long long frame = 0;              // NextFrame: the frame it was suspended in
  std::function<bool()> predicate;  // Until
  RoutineId child = 0;              // Child: the routine it waits to finish
};

// A routine: a C++20 coroutine that waits with `co_await seconds(t)` and the other awaiters below.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    // What the routine stopped on, for its runner to report with the routine's owner.
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine over to whoever runs it.
  Handle release() { return std::exchange(handle_, {}); }

  // `co_await child()` inside a routine runs the child under the same owner and resumes when it ends.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return {release()}; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Waits `t` seconds of game time (never resumes while the time scale is 0).
struct WaitGameSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits `t` seconds of real time, whatever the time scale.
struct WaitRealSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the routine stage of the next frame.
struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the end of this frame, after rendering.
struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the predicate holds, checked once per frame.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

inline WaitGameSeconds seconds(double t) {
  return {t};
}
inline WaitRealSeconds realSeconds(double t) {
  return {t};
}
inline WaitNextFrame nextFrame() {
  return {};
}
inline WaitEndOfFrame endOfFrame() {
  return {};
}
inline WaitUntil until(std::function<bool()> predicate) {
  return {std::move(predicate)};
}

}  // namespace engine
