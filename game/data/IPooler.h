#pragma once
// The effect pool's contract, shared by the pool (level world) and the effects that take
// copies from it (presentation): a copy of the template at a pool index, handed out in
// rotation; the caller activates, places and later deactivates it.
namespace engine {
class GameObject;
}

namespace GameLogic {

class IPooler {
 public:
  virtual ~IPooler() = default;
  virtual engine::GameObject* GetObjectFromPool(int objectIndex) = 0;
};

}  // namespace GameLogic

// A component given a reference when its provider starts (the pooler gives itself).
template <class T>
class IReferenceInjector {
 public:
  virtual ~IReferenceInjector() = default;
  virtual void SetMeUp(T* myReference) = 0;
};
