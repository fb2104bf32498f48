/*
 * Decides whether a widget accepts input and picks its tint from that and the pressed state.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  for (const Transform* t = &transform(); t; t = t->parent())
    if (const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>()) {
      // A group's own flag counts even when it ignores the groups above it, so this test precedes
      // the break.
      if (!g->interactable()) return false;
      if (g->ignoreParentGroups) break;
    }
  return true;
}

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = target_.get()) return g;
  return GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
  if (Graphic* g = targetGraphic())
    g->SetTint(!IsInteractable() ? disabledColor : (pressed_ ? pressedColor : normalColor));
}

void Selectable::OnPointerDown(const PointerEventData&) {
  // A press on a disabled widget is not recorded, so it keeps the disabled tint.
  pressed_ = IsInteractable();
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

}  // namespace engine
