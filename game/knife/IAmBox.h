#pragma once
// A box prop: whatever body collides with it is destroyed and the box reacts.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"

class IAmBox : public engine::Component {
 public:
  engine::ResponseList<> OnBoxHit;
  std::function<void()> defaultEvent;

  void OnCollisionEnter(const engine::Collision& c) override;
  void PlayDefaultEvent() {
    if (defaultEvent) defaultEvent();
  }
};
