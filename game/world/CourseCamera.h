#pragma once
// Follows the knife from behind and to the side, a little above, so the flip is seen in
// profile and the next pieces are in view. Eases toward its goal; never snaps except on
// the first frame.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

class CourseCamera : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  engine::Vector3 offset{3.6f, 3.3f, -4.4f};
  // Where the camera looks, ahead of the knife.
  engine::Vector3 lookAhead{0, 0.3f, 2.6f};
  // Per second; higher follows tighter.
  float followSharpness = 4.0f;
  // The knife's height counts only partly, so hops do not bob the view.
  float heightFollow = 0.45f;

  void Start() override;
  void LateUpdate();

 private:
  engine::Vector3 Goal(engine::Vector3 knife) const;
  bool placed_ = false;
  engine::Vector3 focus_{};
};
