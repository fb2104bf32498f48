#pragma once
// The object pool's contract, shared by the pool (level world) and the effects that take
// copies from it (presentation). A copy handed out stays in the pool: the caller
// activates and places it, and it is handed out again after the pool's rotation.
namespace engine {
class GameObject;
}

namespace GameLogic {

class IPooler {
 public:
  virtual ~IPooler() = default;
  // A copy from the holder at `objectIndex`; an index past the end is served by the
  // first holder. Null only when the pool holds nothing.
  virtual engine::GameObject* GetObjectFromPool(int objectIndex) = 0;
};

// A component given a reference by the object that owns it when that object starts (the
// pool hands itself to every IReferenceInjector<IPooler> in the scene).
template <class T>
class IReferenceInjector {
 public:
  virtual ~IReferenceInjector() = default;
  virtual void SetMeUp(T* myReference) = 0;
};

}  // namespace GameLogic
