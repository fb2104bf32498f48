#pragma once
// A tuning panel for the haptics library's global frequency: 0 when the panel opens, then
// whatever its slider gives, shown in its label.
//
// Editor wiring: text.
#include "engine/core/Component.h"

namespace engine {
class TextBase;
}

class HapticSettup_Editor : public engine::Component {
 public:
  engine::TextBase* text = nullptr;

  void OnEnable() override;
  void ChangeHaptic(float slider);
};
