#pragma once
// Multicast callbacks. Handlers run in order of addition; adding or removing during an
// invocation takes effect for the next one. A Subscription removes its handler when it is
// reset or destroyed, and is safe to outlive the delegate.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}
  Subscription(Subscription&& o) noexcept : remove_(std::move(o.remove_)) { o.remove_ = nullptr; }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      remove_ = std::move(o.remove_);
      o.remove_ = nullptr;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }
  void Reset() {
    if (remove_) {
      auto f = std::move(remove_);
      remove_ = nullptr;
      f();
    }
  }
  // Leaves the handler registered for the delegate's lifetime.
  void Release() { remove_ = nullptr; }

 private:
  std::function<void()> remove_;
};

template <class Sig>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
 public:
  using Token = uint64_t;
  using Handler = std::function<void(Args...)>;

  Delegate() = default;
  Delegate(const Delegate&) = delete;
  Delegate& operator=(const Delegate&) = delete;

  Token Add(Handler h) {
    State& s = Held();
    const Token t = ++s.next;
    s.handlers.push_back({t, nullptr, nullptr, std::move(h)});
    return t;
  }
  // Member-function handler; removable by the same (object, member) pair.
  template <class T>
  Token Add(T* obj, void (T::*fn)(Args...)) {
    State& s = Held();
    const Token t = ++s.next;
    s.handlers.push_back({t, obj, MemberKey(fn), [obj, fn](Args... a) { (obj->*fn)(a...); }});
    return t;
  }
  void Remove(Token t) {
    if (!state_) return;
    auto& hs = state_->handlers;
    hs.erase(std::remove_if(hs.begin(), hs.end(), [t](const Entry& e) { return e.token == t; }), hs.end());
  }
  // Removes the last matching handler, like the engine's "-=".
  template <class T>
  void Remove(T* obj, void (T::*fn)(Args...)) {
    if (!state_) return;
    auto& hs = state_->handlers;
    const void* key = MemberKey(fn);
    for (auto it = hs.rbegin(); it != hs.rend(); ++it) {
      if (it->obj == obj && it->member == key) {
        hs.erase(std::next(it).base());
        return;
      }
    }
  }
  Subscription Subscribe(Handler h) {
    const Token t = Add(std::move(h));
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, t] {
      if (auto s = weak.lock()) {
        auto& hs = s->handlers;
        hs.erase(std::remove_if(hs.begin(), hs.end(), [t](const Entry& e) { return e.token == t; }), hs.end());
      }
    });
  }
  void Clear() {
    if (state_) state_->handlers.clear();
  }
  bool empty() const { return !state_ || state_->handlers.empty(); }
  size_t size() const { return state_ ? state_->handlers.size() : 0; }

  void Invoke(Args... args) const {
    if (!state_) return;
    // Copy so handlers may add or remove themselves; a removed handler that has not run
    // yet is skipped.
    auto keep = state_;
    const auto snapshot = keep->handlers;
    for (const auto& e : snapshot) {
      const bool still = std::any_of(keep->handlers.begin(), keep->handlers.end(),
                                     [&](const Entry& x) { return x.token == e.token; });
      if (still) e.fn(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  template <class F>
  static const void* MemberKey(F fn) {
    // A stable identity for a member-function pointer: its bytes, interned.
    static std::vector<std::pair<F, std::unique_ptr<char>>> table;
    for (auto& [f, k] : table)
      if (f == fn) return k.get();
    table.emplace_back(fn, std::make_unique<char>());
    return table.back().second.get();
  }
  struct Entry {
    Token token;
    const void* obj;
    const void* member;
    Handler fn;
  };
  struct State {
    std::vector<Entry> handlers;
    Token next = 0;
  };
  // Made with the first handler: most delegates of a scene (every button's and event
  // listener's) never get one, and a scene load makes thousands of them.
  State& Held() {
    if (!state_) state_ = std::make_shared<State>();
    return *state_;
  }
  std::shared_ptr<State> state_;
};

}  // namespace engine
