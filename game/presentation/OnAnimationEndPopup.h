#pragma once
// A popup's animation event that raises OnAnimationEndEvent.
#include "engine/core/Component.h"

namespace DataSystem {
class GameEvent;
}

class OnAnimationEndPopup : public engine::Component {
 public:
  DataSystem::GameEvent* OnAnimationEndEvent = nullptr;

  void OnAnimationEnded();
};
