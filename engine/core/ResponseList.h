#pragma once
// An editor response list: ordered calls wired by content/, plus handlers added by code.
// Wired calls run first, then code handlers, both in order of addition.
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class ResponseList {
 public:
  using Call = std::function<void(Args...)>;
  // A persistent call, as wired in the editor.
  void AddPersistent(Call c) { persistent_.push_back(std::move(c)); }
  // A persistent call of a handler of `target`, as the editor wires one: it holds the target
  // by Ref and does nothing once the target is destroyed. The handler gets the list's own
  // arguments, or `bound` (the editor's fixed arguments) when any are given; a handler
  // without parameters may answer a list with arguments.
  template <class T, class Method, class... Bound>
  requires std::is_member_function_pointer_v<Method>
  void AddPersistent(Ref<T> target, Method method, Bound... bound) {
    if constexpr (sizeof...(Bound) == 0 && std::is_invocable_v<Method, T*, Args...>) {
      persistent_.push_back([target, method](Args... args) {
        if (T* t = target.get()) std::invoke(method, t, args...);
      });
    } else {
      persistent_.push_back([target, method, bound...](Args...) {
        if (T* t = target.get()) std::invoke(method, t, bound...);
      });
    }
  }
  template <class T, class Method, class... Bound>
  requires std::is_member_function_pointer_v<Method>
  void AddPersistent(T* target, Method method, Bound... bound) {
    AddPersistent(Ref<T>(target), method, std::move(bound)...);
  }
  typename Delegate<void(Args...)>::Token AddListener(Call c) { return runtime_.Add(std::move(c)); }
  void RemoveListener(typename Delegate<void(Args...)>::Token t) { runtime_.Remove(t); }
  Subscription Subscribe(Call c) { return runtime_.Subscribe(std::move(c)); }
  void RemoveAllListeners() { runtime_.Clear(); }
  size_t persistentCount() const { return persistent_.size(); }

  void Invoke(Args... args) const {
    const auto calls = persistent_;
    for (const auto& c : calls) c(args...);
    runtime_.Invoke(args...);
  }

 private:
  std::vector<Call> persistent_;
  Delegate<void(Args...)> runtime_;
};

}  // namespace engine
