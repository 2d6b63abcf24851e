// A coroutine that serves a request. It waits with `co_await Task::Resumption{}`, which gives it
// the values that it is resumed with, and it ends with `co_return` and its results.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "base/Value.h"

namespace zumel::server {

class Task {
 public:
  struct promise_type {
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_value(Value::List results) { values = std::move(results); }
    void unhandled_exception() { error = std::current_exception(); }

    Value::List values;  // On their way in, and at the end on their way out.
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  struct Resumption {
    bool await_ready() const { return false; }
    void await_suspend(Handle suspended) { waiter = suspended; }
    Value::List await_resume() const { return std::move(waiter.promise().values); }

    Handle waiter;
  };

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Task() {
    if (handle_) handle_.destroy();
  }

  // Starts or continues the task, until it waits or ends. Throws what the task throws.
  void resume(Value::List values = {}) {
    handle_.promise().values = std::move(values);
    handle_.resume();
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

  bool done() const { return handle_.done(); }
  const Value::List& results() const { return handle_.promise().values; }

 private:
  explicit Task(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace zumel::server
