#pragma once
// Caps the frame rate at 60 when it starts and logs the device's rank ("quality" + name).
#include "engine/core/Component.h"

class TargetFrameRATE : public engine::Component {
 public:
  static constexpr int kTargetFrameRate = 60;
  void Start() override;
};
