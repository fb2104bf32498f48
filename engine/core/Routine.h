#pragma once
// Timed behaviour as C++20 coroutines. A function returning Routine may co_await the wait
// kinds below, or another Routine (the caller resumes once it has finished). Routines are
// started on a component (Component::StartCoroutine) and stop when that component's
// object is deactivated or destroyed; disabling the component alone keeps them running.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, FixedUpdate, EndOfFrame, Until, Child };

struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
// GCC 12 destroys non-trivial temporaries of a co_await expression twice. So the awaitables
// hold nothing that needs destroying, and a predicate that captures an owning object (a
// shared_ptr, a string, a std::function) must be a named local before the co_await:
//   auto ready = [texture] { return texture->loaded(); };
//   co_await WaitUntil{ready};
// Lambdas capturing only pointers or numbers may be written inline.
namespace detail {
// The predicate goes to this slot when the awaitable is made and is taken by the awaiting
// routine at once.
void StashPredicate(std::function<bool()> p);
std::function<bool()> TakePredicate();
}  // namespace detail

struct WaitUntil {
  template <class F>
  explicit WaitUntil(F&& predicate) {
    detail::StashPredicate(std::function<bool()>(std::forward<F>(predicate)));
  }
};
struct WaitWhile {
  template <class F>
  explicit WaitWhile(F&& predicate) {
    detail::StashPredicate(std::function<bool()>(std::forward<F>(predicate)));
  }
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0;         // game or real time at which a timed wait ends
    int64_t frameStamp = 0;   // frame of the wait: frame waits end on a later frame
    std::function<bool()> predicate;
    Handle child;      // routine this one waits on
    Handle parent;     // routine waiting on this one
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct Awaiter {
      bool await_ready() const noexcept { return false; }
      void await_suspend(Handle) const noexcept {}
      void await_resume() const noexcept {}
    };
    Awaiter await_transform(WaitForSeconds w);
    Awaiter await_transform(WaitForSecondsRealtime w);
    Awaiter await_transform(NextFrame);
    Awaiter await_transform(WaitForFixedUpdate);
    Awaiter await_transform(WaitForEndOfFrame);
    Awaiter await_transform(WaitUntil w);
    Awaiter await_transform(WaitWhile w);
    Awaiter await_transform(Routine&& child);
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool valid() const { return static_cast<bool>(h_); }
  Handle release() { return std::exchange(h_, {}); }

 private:
  void Destroy() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Identifies a started routine for StopCoroutine; empty when nothing was started.
struct Coroutine {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
