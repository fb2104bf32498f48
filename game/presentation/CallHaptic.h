#pragma once
// One per scene: the five haptic kinds, each asked of the device only while the
// vibration setting is on. Callers use the latest instance, which reads as null once it
// is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace DataSystem {
class BoolValue;
}

class CallHaptic : public engine::Component {
 public:
  static inline engine::Ref<CallHaptic> aInstance;
  DataSystem::BoolValue* vibrationON = nullptr;

  void Awake() override { aInstance = this; }

  void HapticLight();
  void HapticMedium();
  void HapticHeavy();
  void HapticSuccess();
  void HapticFail();

 private:
  bool On() const;
};
