#pragma once
// An event asset. A raise reaches the registered listeners last-registered first, then the
// code-side handlers of that payload kind, then the chained event (raised empty). Raises
// are synchronous and re-entrant; a listener may unregister itself while answering.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Delegate.h"
#include "engine/core/Vector.h"

class ITargetable;
class ABTest;
namespace engine {
class GameObject;
class Transform;
class Object;
}  // namespace engine

namespace DataSystem {

class GameEventListeners;

class GameEvent : public engine::Asset {
 public:
  // Raised with the event's name on every raise of any event (tools wait on it).
  static inline engine::Delegate<void(const std::string&)> OnAnyRaise;

  std::string MethodToCall;
  std::vector<GameEventListeners*> listeners;
  engine::Delegate<void()> OnRaiseEmpty;
  engine::Delegate<void(engine::Vector3)> OnRaiseVector3;
  engine::Delegate<void(int)> OnRaiseInt;
  engine::Delegate<void(float)> OnRaiseFloat;
  engine::Delegate<void(std::string)> OnRaiseString;
  engine::Delegate<void(bool)> OnRaiseBool;
  engine::Delegate<void(engine::GameObject*, float)> OnSomeoneDied;
  engine::Delegate<void(int, engine::Vector3)> OnRaiseIntVector3;
  engine::Delegate<void(engine::Transform*)> OnRaiseTransform;
  engine::Delegate<void(ITargetable*)> OnITargetableRaise;
  engine::Delegate<void(std::function<void(bool)>)> OnActionBoolRaise;
  engine::Delegate<void(ABTest*)> OnRaiseABTest;
  engine::Delegate<void(engine::Object*)> OnRequestedComponent;
  bool methodSet = false;
  int lockedMethod = 0;
  // Names of the objects whose listeners registered; a debugging record, never pruned.
  std::optional<std::vector<std::string>> registeredListeners = std::vector<std::string>{};
  GameEvent* DefaultGameEventTOCall = nullptr;
  std::vector<std::string> references;

  const std::string& GetMethodToCall() const { return MethodToCall; }

  void RaiseEmpty();
  void RaiseVector3(engine::Vector3 position);
  void RaiseInt(int value);
  void RaiseFloat(float value);
  void RaiseString(const std::string& value);
  void RaiseBool(bool value);
  void RaiseTransform(engine::Transform* value);
  void RaiseITargetable(ITargetable* target);
  void RaiseIntVector3(int value1, engine::Vector3 pos);
  void RaiseGameObjectFloat(engine::GameObject* go, float respawnDelay);
  // No chained event.
  void RaiseABTest(ABTest* test);
  // No code-side callback.
  void RaiseBoolCallback(std::function<void(bool)> method);

  void RegisterListener(GameEventListeners* listener);
  void UnregisterListener(GameEventListeners* listener);

 private:
  template <class F>
  void VisitListeners(F&& visit);
  void RaiseChained();
};

}  // namespace DataSystem
