/*
 * Keeps a value in range and moves the fill and handle anchors to match. Pointer input becomes a
 * fraction of the on-screen width and goes through SetValue, which notifies only on a change.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace engine {

float Slider::Clamp(float v) const {
  if (std::isnan(v)) v = min_;
  // The bounds are sorted because min may exceed max while they are set one at a time.
  v = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
  return whole_ ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  const float c = Clamp(v);
  if (c == value_) return;
  SetValueWithoutNotify(c);
  onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  if (RectTransform* f = fill_.get()) {
    // Only the x anchors follow the value; the y anchors keep their layout.
    f->SetAnchorMin({0, f->anchorMin().y});
    f->SetAnchorMax({t, f->anchorMax().y});
  }
  if (RectTransform* h = handle_.get()) {
    h->SetAnchorMin({t, h->anchorMin().y});
    h->SetAnchorMax({t, h->anchorMax().y});
  }
}

void Slider::SetFromScreen(Vector2 p) {
  if (!IsInteractable()) return;
  RectTransform& rt = RectTransform::Of(gameObject());
  const Rect r = rt.screenRect();
  // A press at 150 on a slider 200 wide starting at 100 gives 0.25.
  if (r.width > 0) SetNormalizedValue(Mathf::Clamp01((p.x - r.x) / r.width));
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  SetFromScreen(e.position);
}

void Slider::OnDrag(const PointerEventData& e) { SetFromScreen(e.position); }

}  // namespace engine
