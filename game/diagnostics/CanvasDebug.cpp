/*
 * Keeps the running debug text and the shared instance pointer; SetText grows the text and rearms
 * the delayed Clear.
 */
#include "game/diagnostics/CanvasDebug.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

void CanvasDebug::Awake() {
  instance_ = this;
  if (!textMessage)
    engine::Debug::LogError("CanvasDebug on " + gameObject().name() + ": textMessage must be set");
}

void CanvasDebug::OnDestroy() {
  // A newer instance may have taken the pointer in Awake, and destroying the older one must not
  // clear it.
  if (instance_.get() == this) instance_ = nullptr;
}

void CanvasDebug::SetText(const std::string& text) {
  CancelInvoke("Clear");
  message += " | " + text;
  if (textMessage) textMessage->SetText(message);
  Invoke("Clear", kClearDelay, [this] { Clear(); });
}

void CanvasDebug::Clear() {
  message.clear();
  if (textMessage) textMessage->SetText("");
}
