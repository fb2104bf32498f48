#pragma once
// A scene component that answers one event with editor-wired responses. It registers with
// its event while enabled. `delay` (scaled game time) applies to empty and integer raises
// only; every raise during a delay starts its own wait and answers once.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"
#include "game/data/EventResponses.h"
#include "game/data/GameEvent.h"

namespace DataSystem {

class GameEventListeners : public engine::Component {
 public:
  // Editor wiring.
  float delay = 0;
  GameEvent* Event = nullptr;
  engine::ResponseList<> OnRaiseEmpty;
  EventVector3 OnRaiseVector3;
  EventInt OnRaiseInt;
  EventFloat OnRaiseFloat;
  EventString OnRaiseString;
  EventBool OnRaiseBool;
  EventSomeoneDied OnRaiseGameObjectFloat;
  EventIntIntVector3 OnRaiseIntVector3;
  EventTransform OnRaiseTransform;
  EventITargetable OnRaiseITargetable;
  EventActionBool OnRaiseActionBool;
  EventRaiseABTest OnRaiseABTest;
  std::string MethodToCall;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void RaiseEmpty();
  void RaiseInt(int value);
  void RaiseABTest(ABTest* test) { OnRaiseABTest.Invoke(test); }
  void RaiseITargetable(ITargetable* trgt) { OnRaiseITargetable.Invoke(trgt); }
  void RaiseVector3(engine::Vector3 position) { OnRaiseVector3.Invoke(position); }
  void RaiseBoolCallback(std::function<void(bool)> method) { OnRaiseActionBool.Invoke(std::move(method)); }
  void RaiseFloat(float value) { OnRaiseFloat.Invoke(value); }
  void RaiseBool(bool value) { OnRaiseBool.Invoke(value); }
  void RaiseString(const std::string& value) { OnRaiseString.Invoke(value); }
  void RaiseGameObjectFloat(engine::GameObject* go, float respawnDelay) {
    OnRaiseGameObjectFloat.Invoke(go, respawnDelay);
  }
  void RaiseIntVector3(int v1, engine::Vector3 pos) { OnRaiseIntVector3.Invoke(v1, pos); }
  void RaiseTransform(engine::Transform* value) { OnRaiseTransform.Invoke(value); }

  // Waits `delay` seconds of game time (as it was at the raise), then calls once.
  engine::Routine Delay(std::function<void()> delayDelegate);
};

}  // namespace DataSystem
