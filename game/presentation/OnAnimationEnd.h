#pragma once
// An animation event that raises OnAnimationEndEvent.
#include "engine/core/Component.h"

namespace DataSystem {
class GameEvent;
}

class OnAnimationEnd : public engine::Component {
 public:
  DataSystem::GameEvent* OnAnimationEndEvent = nullptr;

  void OnAnimationEnded();
};
