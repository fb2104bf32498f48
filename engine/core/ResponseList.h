#pragma once
// An editor response list: ordered calls wired by content/, plus handlers added by code.
// Wired calls run first, then code handlers, both in order of addition.
#include <functional>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

template <class... Args>
class ResponseList {
 public:
  using Call = std::function<void(Args...)>;
  // A persistent call, as wired in the editor.
  void AddPersistent(Call c) { persistent_.push_back(std::move(c)); }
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
