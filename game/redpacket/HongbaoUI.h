#pragma once
// A window of the red-packet overlay. Show remembers the callback and activates the
// window; Hide deactivates it and, when asked, runs the callback, which is cleared either
// way, so a callback runs at most once per Show.
#include <functional>

#include "engine/core/Component.h"

namespace HongbaoStarter {

class HongbaoUI : public engine::Component {
 public:
  std::function<void()> handlerBack;

  virtual void Show(std::function<void()> handler);
  virtual void Hide(bool invokeHandlerBack);
  bool IsShowing() const;
};

}  // namespace HongbaoStarter
