#pragma once
// A pointing finger that taps back and forth between two spots (and two scales) on
// unscaled time, one leg every `clickSpeed` seconds.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class RectTransform;
}

namespace HongbaoStarter {

class FingerClick : public engine::Component {
 public:
  engine::RectTransform* fingerPoint = nullptr;
  engine::Vector2 point0{0, 0};
  engine::Vector2 scale0{1, 1};
  engine::Vector2 point1{0, 0};
  engine::Vector2 scale1{1, 1};
  float clickSpeed = 0.5f;
  bool dirClick = false;
  float duration = 0;
  float deltaDist = 0;
  float deltaScale = 0;

  void Start() override;
  void Update();

 private:
  void Place(engine::Vector2 point, engine::Vector2 scale);
};

}  // namespace HongbaoStarter
