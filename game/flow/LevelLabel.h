#pragma once
// The menu's level label: the prefix and the level number (the level index + 1). It shows
// the value as it is when enabled, after the data center's load, and follows every change.
//
// Editor wiring: level, label.
#include <string>

#include "engine/core/Component.h"

namespace DataSystem {
class IntValue;
}
namespace engine {
class TextBase;
}

class LevelLabel : public engine::Component {
 public:
  DataSystem::IntValue* level = nullptr;
  engine::TextBase* label = nullptr;
  std::string prefix = "LEVEL ";

  void Awake() override;
  void OnEnable() override;

 private:
  void Show(int index);
};
