#pragma once
// Keeps an image's fill amount on a float value. It listens from creation until it is
// first disabled (enabling it again does not listen again).
//
// Editor wiring: fillImage, fillAmount.
#include "engine/core/Component.h"

namespace engine {
class Image;
}
namespace DataSystem {
class FloatValue;
}

class FillImageHandler : public engine::Component {
 public:
  engine::Image* fillImage = nullptr;
  DataSystem::FloatValue* fillAmount = nullptr;

  void Awake() override;
  void FillImage(float value);
};
