#pragma once
// A member of the game scene's initialisation chain (GameLogic::GameInitializer). The
// chain starts members one after another in the authored order; each member calls the
// callback it was handed exactly once when it is done, at once or later. A member that
// never calls back stalls the chain; one that calls back twice skips the next member.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual std::string myName() const = 0;
  virtual int InitOrder() const = 0;
  virtual void SetInitOrder(int order) = 0;
  // Start initialising; call `onInitialiezd` once when done.
  virtual void OnInitialized(std::function<void()> onInitialiezd) = 0;
  virtual engine::GameObject* GetMyGameObject() = 0;
  // The component's type name, as text.
  virtual std::string GetScriptName() const = 0;
};
