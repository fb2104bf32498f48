/*
 * Turns a value asset into text, a slider position or a fill amount. SetMeUp first shows the
 * current value and then subscribes to changes, and both paths pick the same way: slider first,
 * then count-up, then plain text. Plain text is built by ValueText and wrapped by Decorate, while
 * the count-up writes bare numbers through a coroutine.
 */
#include "game/presentation/WriteUIScriptable.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/UpgradeProgressionCurveFloat.h"
#include "game/data/UpgradeProgressionCurveInt.h"
#include "game/presentation/LocalizationManager.h"

void WriteUIScriptable::OnEnable() {
  if (autSubscribe) SetMeUp();
}

void WriteUIScriptable::SetMeUp() {
  ReadValueOnChange();
  Bind();
}

void WriteUIScriptable::Bind() {
  if (useInt) {
    // A constant has no change event, so only a variable is listened to.
    if (!intValue.UseConstant && intValue.Variable)
      Listen(intValue.Variable->MyValueChanged, [this](int v) { OnIntChanged(v); });
  } else if (!floatValue.UseConstant && floatValue.Variable) {
    Listen(floatValue.Variable->MyValueChanged, [this](float v) { OnFloatChanged(v); });
  }
}

void WriteUIScriptable::ReadValueOnChange() {
  if (useSlider)
    SetSlider();
  else if (animateValueChage)
    CountUpTo(useInt ? static_cast<float>(intValue.Value()) : floatValue.Value());
  else
    WriteValue();
}

void WriteUIScriptable::OnFloatChanged(float v) {
  OnValueChanged.Invoke();
  if (useSlider)
    SetSlider();
  else if (animateValueChage)
    CountUpTo(v);
  else
    WriteValue();
}

void WriteUIScriptable::OnIntChanged(int v) {
  OnValueChanged.Invoke();
  if (useSlider)
    SetSlider();
  else if (animateValueChage)
    CountUpTo(static_cast<float>(v));
  else
    WriteValue();
}

void WriteUIScriptable::SetSlider() {
  const float v = floatValue.UseConstant || floatValue.Variable ? floatValue.Value() : 0.0f;
  if (useDefault) {
    if (defaultSlider) defaultSlider->SetValue(v);
  } else if (fillImage) {
    fillImage->SetFillAmount(v);
  }
}

std::string WriteUIScriptable::ValueText() const {
  // The curve is used only when the one intCurve selects is assigned; otherwise the plain number
  // below is shown. With the int at 3 and offsetValue 1, a curve gives its value at level 3,
  // without the offset, and the plain form gives "4".
  if (useCurve && useInt && (intValue.UseConstant || intValue.Variable)) {
    const int level = intValue.Value();
    if (intCurve && progressionCurveInt) return engine::ToString(progressionCurveInt->GetValueAtLevel(level));
    if (!intCurve && progressionCurveFloat)
      return engine::ToString(progressionCurveFloat->GetValueAtLevel(level), "f1");
  }
  if (useInt)
    return engine::ToString((intValue.UseConstant || intValue.Variable ? intValue.Value() : 0) + offsetValue);
  return engine::ToString(floatValue.UseConstant || floatValue.Variable ? floatValue.Value() : 0.0f, "f1");
}

std::string WriteUIScriptable::Decorate(const std::string& value) const {
  // One localised side is enough to select this form, which builds both sides from keys and puts a
  // space on each side of the value.
  if (localizePrefix || localizeSufix) {
    const LocalizationManager* lm = LocalizationManager::Instance();
    const std::string p = usePrefix && localizePrefix && lm ? lm->GetText(prefixKey) : std::string();
    const std::string s = useSufix && localizeSufix && lm ? lm->GetText(sufixKey) : std::string();
    return p + " " + value + " " + s;
  }
  return prefix + value + suFix;
}

void WriteUIScriptable::WriteValue() {
  if (myTextField) myTextField->SetText(Decorate(ValueText()));
}

void WriteUIScriptable::CountUpTo(float target) {
  // Two running counts would both advance oldValue, so the earlier one is stopped first.
  if (counting) StopCoroutine(counting);
  counting = StartCoroutine(ValueUpdate(target));
}

engine::Routine WriteUIScriptable::ValueUpdate(float newValue) {
  // oldValue outlives the run. From 0 toward 12 the label shows 5, 10, 15; a later target of 18
  // adds only 20, and a target at or below oldValue writes nothing.
  while (oldValue < newValue) {
    oldValue += 5;
    if (myTextField) myTextField->SetText(engine::ToString(oldValue));
    OnValueUpdated.Invoke();
    co_await engine::WaitForSeconds{0.03f};
  }
}
