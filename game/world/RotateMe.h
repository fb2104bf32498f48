#pragma once
// A prop that turns about one of its own axes: continuously at `rotationSpeed` degrees per
// second, or by finger movement (optionally easing back to no rotation). With DualJoystic
// only fingers strictly right of the screen's middle turn it.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
struct Finger;
}

class RotateMe : public engine::Component {
 public:
  enum class Directions { X, Y, Z };

  bool invertAxis = false;
  Directions myDirection = Directions::Y;
  float rotationSpeed = 90;
  bool rotateContinuously = true;
  bool DualJoystic = false;
  bool rotationRecenter = false;

  void Start() override;
  void OnEnable() override;
  void Update();
  void OnFingerUpdate(const engine::Finger& finger);
  engine::Vector3 axis() const { return rotationAxis; }

 private:
  engine::Vector3 rotationAxis{0, 1, 0};
  bool started_ = false;
};
