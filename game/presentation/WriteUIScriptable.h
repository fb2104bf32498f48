#pragma once
// Writes a value asset into a label, a slider or a fill image, and again on every change:
// a float ("f1"), an int plus offsetValue, or a progression curve's value at the level
// the int holds; with a literal or localised prefix and suffix; or counting the label up
// toward the value in steps of 5 every 0.03 s of game time (it only counts up, and may
// stop up to 5 past the value).
//
// Editor wiring: every public field below; with autSubscribe it binds when enabled.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"
#include "game/data/ReferenceValues.h"

namespace engine {
class Image;
class PackageText;
class Slider;
}  // namespace engine
class UpgradeProgressionCurveInt;
class UpgradeProgressionCurveFloat;

class WriteUIScriptable : public engine::Component {
 public:
  engine::PackageText* myTextField = nullptr;
  bool useSlider = false;
  bool useDefault = false;
  engine::Slider* defaultSlider = nullptr;
  engine::Image* fillImage = nullptr;
  bool useInt = false;
  bool animateValueChage = false;
  bool usePrefix = false, localizePrefix = false;
  std::string prefixKey;
  bool useSufix = false, localizeSufix = false;
  std::string sufixKey;
  bool useCurve = false;
  std::string prefix, suFix;
  DataSystem::FloatReferenceValue floatValue;
  DataSystem::IntReferenceValue intValue;
  int offsetValue = 0;
  engine::ResponseList<> OnValueChanged;
  bool intCurve = false;
  UpgradeProgressionCurveInt* progressionCurveInt = nullptr;
  UpgradeProgressionCurveFloat* progressionCurveFloat = nullptr;
  engine::ResponseList<> OnValueUpdated;
  bool autSubscribe = true;

  void OnEnable() override;
  void SetMeUp();
  void ReadValueOnChange();
  engine::Routine ValueUpdate(float newValue);

  // The label text for a value text, with the prefix and suffix rules applied.
  std::string Decorate(const std::string& value) const;
  float countedValue() const { return oldValue; }

 private:
  void Bind();
  void OnFloatChanged(float v);
  void OnIntChanged(int v);
  void SetSlider();
  void WriteValue();
  void CountUpTo(float target);
  std::string ValueText() const;

  float oldValue = 0;
  engine::Coroutine counting;
};
