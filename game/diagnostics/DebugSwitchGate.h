#pragma once
// Keeps the debug tools' openers on screen only while the debug switch is on. Switching it
// off also closes whatever the openers opened.
#include <vector>

#include "engine/core/Component.h"

namespace DataSystem {
class BoolValue;
}

class DebugSwitchGate : public engine::Component {
 public:
  DataSystem::BoolValue* debugSwitch = nullptr;
  // Shown while the switch is on.
  std::vector<engine::Ref<engine::GameObject>> openers;
  // Hidden when the switch goes off (panels the openers opened).
  std::vector<engine::Ref<engine::GameObject>> closeWhenOff;

  void Awake() override;
  void OnEnable() override;

 private:
  void Show(bool on);
};
