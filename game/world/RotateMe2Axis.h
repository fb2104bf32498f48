#pragma once
// Turns in pitch and yaw with finger movement, eased, once switched on (TurnOn); it
// listens from its start until disabled. With DualJoystic only fingers right of the
// screen's middle count.
#include "engine/core/Component.h"

namespace engine {
struct Finger;
}

class RotateMe2Axis : public engine::Component {
 public:
  bool onOff = false;
  bool invertAxis = false;
  bool DualJoystic = false;
  float rotationSmooth = 5;
  // Range 0 to 5.
  float rotationSensitivity = 1;

  void Start() override;
  void OnEnable() override;
  void OnFingerUpdate(const engine::Finger& finger);
  void TurnOn() { onOff = true; }

 private:
  float xRot = 0, yRot = 0;
  bool started_ = false;
};
