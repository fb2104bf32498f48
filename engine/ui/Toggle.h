#pragma once
// An on/off switch: a click flips it; `graphic` (the check mark) shows while on.
#include "engine/core/ResponseList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
 public:
  ResponseList<bool> onValueChanged;
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
  }
  void SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (Graphic* g = graphic_.get()) g->gameObject().SetActive(on);
  }
  void SetGraphic(Graphic* g) {
    graphic_ = g;
    SetIsOnWithoutNotify(isOn_);
  }
  void OnPointerClick(const PointerEventData&) override {
    if (IsInteractable()) SetIsOn(!isOn_);
  }

 private:
  bool isOn_ = true;
  Ref<Graphic> graphic_;
};

}  // namespace engine
