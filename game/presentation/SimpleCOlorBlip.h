#pragma once
// An image that blinks to a colour and back; switched off, it shows StartColor again.
//
// Editor wiring: blipToColor, StartColor, blipDuration, blipRandomSelection.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
}

class SimpleCOlorBlip : public engine::Component {
 public:
  engine::Color blipToColor{1, 1, 1, 1};
  engine::Color StartColor{1, 1, 1, 1};
  float blipDuration = 0.2f;
  engine::Image* blipRandomSelection = nullptr;

  // One blink there and back; ignored while one runs.
  void Blip();
  void OnDisable() override;

 private:
  engine::Routine Blink();
  bool blipInProgress = false;
};
