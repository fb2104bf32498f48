#pragma once
// The cut share as a bar and a label ("45 %"); the label never rounds up.
//
// Editor wiring: cutPercentage, fillImage, percentageText.
#include "engine/core/Component.h"

namespace engine {
class Image;
class TextBase;
}  // namespace engine
namespace DataSystem {
class FloatValue;
}

class CutPercengatgeUIHandler : public engine::Component {
 public:
  DataSystem::FloatValue* cutPercentage = nullptr;
  engine::Image* fillImage = nullptr;
  engine::TextBase* percentageText = nullptr;

  void Start() override;
  void OnEnable() override;
  void UpdateValue(float value);

 private:
  bool started_ = false;
};
