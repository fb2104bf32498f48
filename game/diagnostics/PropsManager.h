#pragma once
// The load-test tool: fills the scene with `_row` x `_line` copies of a prop and turns them
// all about the world up axis every physics step.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"

class PropsManager : public engine::Component {
 public:
  int _row = 10;
  int _line = 20;
  float step = 10;
  float rotateSpeed = 10;  // degrees per second
  const engine::Prefab* prop = nullptr;
  engine::Quaternion rotation = engine::Quaternion::identity();
  float angle = 0;
  std::vector<engine::Ref<engine::GameObject>> spheres;

  void Start() override;
  void FixedUpdate();
};
