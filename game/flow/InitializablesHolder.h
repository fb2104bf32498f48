#pragma once
// One authored entry of the initialisation chain.
#include <string>

#include "engine/core/GameObject.h"
#include "game/data/IInitializable.h"

namespace GameLogic {

struct InitializablesHolder {
  InitializablesHolder(IInitializable* component, engine::GameObject* sceneObject, std::string name)
      : Name(std::move(name)),
        intOrder(component ? component->InitOrder() : 0),
        initializableObject(component),
        myInitializable(sceneObject) {}

  // The member found on the scene object now; null once the object is gone or carries none.
  IInitializable* GetInitializable() const {
    engine::GameObject* go = myInitializable.get();
    return go ? go->GetComponent<IInitializable>() : nullptr;
  }

  std::string Name;
  int intOrder;
  IInitializable* initializableObject;
  engine::Ref<engine::GameObject> myInitializable;
};

}  // namespace GameLogic
