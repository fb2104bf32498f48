#pragma once
// Base of the single-instance managers. The first T component created becomes the
// instance; a later one, created while the instance lives, destroys its scene object and
// goes no further. Instance() finds or creates the component on first use and may answer
// null (after logging) when that fails, so callers must tolerate it.
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/util/TypeName.h"

template <class T>
class SingletonMono : public engine::Component {
 public:
  static T* Instance() { return CreateInstance(); }

  static T* CreateInstance() {
    if (!instance) instance = engine::FindObjectOfType<T>();
    if (!instance) {
      const std::string name = TypeName<T>();
      engine::Debug::Log("Create singleton object: " + name);
      engine::GameObject* go = engine::GameObject::Create(name);
      // The new component's Awake claims the instance (at once, or when the open
      // build scope closes); store it now so the answer is never empty here.
      T* created = go->AddComponent<T>();
      if (!instance) instance = created;
    }
    if (!instance) {
      engine::Debug::LogWarning("Can't find singleton object: " + TypeName<T>());
      engine::Debug::LogError("Can't create singleton object: " + TypeName<T>());
      return nullptr;
    }
    return instance.get();
  }

  static bool IsInstantiated() { return static_cast<bool>(instance); }

  void DontDestroyOnLoad() { engine::DontDestroyOnLoad(&transform().root()->gameObject()); }

  // The derived class's creation hook; runs only on the component that is the instance.
  virtual void AwakeValidly() {}

  void Awake() final {
    T* self = static_cast<T*>(this);
    if (!instance) instance = self;
    if (Instance() != self) {
      engine::Destroy(&gameObject());
      return;
    }
    AwakeValidly();
  }

 protected:
  static inline engine::Ref<T> instance;
};
