#pragma once
// A value between min and max, set by pressing or dragging along the slider's width; the
// fill rectangle's right anchor and the handle's anchors follow the normalised value.
#include "engine/core/ResponseList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
 public:
  ResponseList<float> onValueChanged;
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetMinValue(float v) { min_ = v, SetValue(value_); }
  void SetMaxValue(float v) { max_ = v, SetValue(value_); }
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool on) { whole_ = on, SetValue(value_); }
  float value() const { return value_; }
  // Clamped (and rounded with whole numbers); raises onValueChanged when it changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }
  void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }
  void SetFillRect(RectTransform* r) { fill_ = r, UpdateVisuals(); }
  void SetHandleRect(RectTransform* r) { handle_ = r, UpdateVisuals(); }

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  float Clamp(float v) const;
  void UpdateVisuals();
  void SetFromScreen(Vector2 p);
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  Ref<RectTransform> fill_, handle_;
};

}  // namespace engine
