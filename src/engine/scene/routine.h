// Waiting, written as a coroutine that ends with its component.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

// `co_await Seconds(n)` resumes once n seconds of game time have passed, and never before the next frame.
struct Seconds {
  explicit Seconds(float seconds) : duration(seconds) {}
  float duration;
};

class Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    std::suspend_always await_transform(Seconds seconds) {
      wait = seconds.duration;
      return {};
    }

    float wait = 0;
    std::exception_ptr failure;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Runs to the next wait or to the end, and throws what the routine throws.
  void Resume() {
    handle_.resume();
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
  }

  bool Done() const { return !handle_ || handle_.done(); }
  float Wait() const { return handle_.promise().wait; }

 private:
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};
