#pragma once
// The on-screen debug line: texts sent within three seconds of each other accumulate on one
// line, " | "-separated, and the line clears three seconds (game time) after the last.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class TextBase;
}

class CanvasDebug : public engine::Component {
 public:
  static constexpr float kClearDelay = 3;

  engine::TextBase* textMessage = nullptr;
  std::string message;

  static CanvasDebug* AInstance() { return instance_.get(); }
  static void SetAInstance(CanvasDebug* c) { instance_ = c; }

  void Awake() override;
  void OnDestroy() override;
  void SetText(const std::string& text);
  void Clear();

 private:
  static inline engine::Ref<CanvasDebug> instance_;
};
