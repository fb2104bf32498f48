#pragma once
// A clickable element; its click response list runs on a click while interactable.
#include "engine/core/ResponseList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  ResponseList<> onClick;
  void OnPointerClick(const PointerEventData&) override { Press(); }
  // What a click does: runs onClick when interactable.
  void Press() {
    if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
  }
};

}  // namespace engine
