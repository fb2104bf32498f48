#pragma once
// Base of the interactive widgets: interactable flag (also gated by canvas groups above),
// a target graphic tinted for the normal, pressed and disabled states.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
 public:
  void Start() override { ApplyTint(); }

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) {
    interactable_ = on;
    ApplyTint();
  }
  // Interactable and not under a non-interactable canvas group.
  bool IsInteractable() const;
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g) { target_ = g; }

  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  bool isPressed() const { return pressed_; }

 protected:
  void ApplyTint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Ref<Graphic> target_;
};

}  // namespace engine
