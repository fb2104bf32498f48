#pragma once
// A checkpoint piece (parent of its safe spots): shows its flag and confetti on arrival
// and tells the level where a restarted knife goes.
//
// Editor wiring: OnCheckPointReachedEvent (may be none), OnSafePointReached, arrivalFlag,
// conffeti, text, restartPosition.
#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace DataSystem {
class GameEvent;
}

class SafePointReached : public engine::Component {
 public:
  DataSystem::GameEvent* OnCheckPointReachedEvent = nullptr;
  engine::ResponseList<> OnSafePointReached;
  engine::GameObject* arrivalFlag = nullptr;
  engine::GameObject* conffeti = nullptr;
  engine::GameObject* text = nullptr;
  engine::Transform* restartPosition = nullptr;

  void OnCheckPointReached();
};
