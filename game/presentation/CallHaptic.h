#pragma once
// One per scene: the five haptic kinds, each asked of the device only while the
// vibration setting is on. Callers use the latest instance.
#include "engine/core/Component.h"

namespace DataSystem {
class BoolValue;
}

class CallHaptic : public engine::Component {
 public:
  static inline CallHaptic* aInstance = nullptr;
  DataSystem::BoolValue* vibrationON = nullptr;

  void Awake() override { aInstance = this; }
  void OnDestroy() override {
    if (aInstance == this) aInstance = nullptr;
  }

  void HapticLight();
  void HapticMedium();
  void HapticHeavy();
  void HapticSuccess();
  void HapticFail();

 private:
  bool On() const;
};
