#pragma once
// A scene object: name, tag, layer, active flag, a Transform and an ordered list of owned
// components. Objects are owned by the Runtime; hold them as raw pointers within a frame
// and as Ref<GameObject> across frames.
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

namespace engine {

struct Prefab;

class GameObject : public Object {
  struct Key {};

 public:
  // Use Create; the key keeps construction inside the engine.
  GameObject(Key, std::string name);
  // Creates an active object in the current scene, optionally under a parent.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // First active object of that name, or null.
  static GameObject* Find(std::string_view name);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  ~GameObject() override;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) {
    if (l != layer_) ++layerChanges_;
    layer_ = l;
  }
  // Grows with every change of any object's layer.
  static uint64_t LayerChanges() { return layerChanges_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);

  // Components are awoken at once unless a build scope is open (see Runtime::BuildScope).
  template <class T, class... A>
  T* AddComponent(A&&... args);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = Cast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = Cast<T>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_.children())
      if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Contact hooks (Component::ContactHooks) that some component of this object overrides.
  uint8_t contactHooks() const { return contactHooks_; }

  const Prefab* prefab() const { return prefab_; }
  bool persistent() const { return persistent_; }
  int scene() const { return scene_; }
  bool destroyed() const { return destroyed_; }

  // Called by Transform when the parent changes.
  void HierarchyActivationChanged(bool wasActive);

 private:
  friend class Runtime;
  friend GameObject* Instantiate(const Prefab&, Vector3, Quaternion, Transform*);
  friend void DontDestroyOnLoad(GameObject*);
  void AttachComponent(std::unique_ptr<Component> c, void (*fixed)(Component*), void (*update)(Component*),
                       void (*late)(Component*));
  // dynamic_cast<T*>, whose answer depends only on the component's own class: a failed
  // cast walks that class's bases comparing type names, so each T keeps the answer for
  // each class it has been asked about (by the id AddComponent gave the class).
  template <class T>
  static T* Cast(Component* c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* c : transform_.children()) c->gameObject().CollectInChildren<T>(out, includeInactive);
  }

  Transform transform_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  static inline uint64_t layerChanges_ = 0;
  bool activeSelf_ = true;
  bool persistent_ = false;
  bool destroyed_ = false;
  int scene_ = 0;
  const Prefab* prefab_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  uint8_t contactHooks_ = 0;  // union of its components' contact hooks
};

namespace detail {
// Dense ids of component classes from 1, given on first use.
uint32_t NextComponentClassId();
template <class T>
uint32_t ComponentClassId() {
  static const uint32_t id = NextComponentClassId();
  return id;
}
template <class T>
concept HasUpdate = requires(T& t) {
  t.Update();
};
template <class T>
concept HasFixedUpdate = requires(T& t) {
  t.FixedUpdate();
};
template <class T>
concept HasLateUpdate = requires(T& t) {
  t.LateUpdate();
};
// A hook that T (or a base below Component) declares has a member pointer of another class.
template <class T>
constexpr uint8_t ContactHooksOf() {
  using TriggerHook = void (Component::*)(Collider&);
  using CollisionHook = void (Component::*)(const Collision&);
  uint8_t hooks = 0;
  if (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook> ||
      !std::is_same_v<decltype(&T::OnTriggerStay), TriggerHook> ||
      !std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>)
    hooks |= Component::kTriggerHooks;
  if (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionHook> ||
      !std::is_same_v<decltype(&T::OnCollisionStay), CollisionHook> ||
      !std::is_same_v<decltype(&T::OnCollisionExit), CollisionHook>)
    hooks |= Component::kCollisionHooks;
  return hooks;
}
}  // namespace detail

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto owned = std::make_unique<T>(std::forward<A>(args)...);
  T* raw = owned.get();
  void (*fixed)(Component*) = nullptr;
  void (*update)(Component*) = nullptr;
  void (*late)(Component*) = nullptr;
  if constexpr (detail::HasFixedUpdate<T>) fixed = [](Component* c) { static_cast<T*>(c)->FixedUpdate(); };
  if constexpr (detail::HasUpdate<T>) update = [](Component* c) { static_cast<T*>(c)->Update(); };
  if constexpr (detail::HasLateUpdate<T>) late = [](Component* c) { static_cast<T*>(c)->LateUpdate(); };
  raw->contactHooks_ = detail::ContactHooksOf<T>();
  raw->classId_ = detail::ComponentClassId<T>();
  AttachComponent(std::move(owned), fixed, update, late);
  return raw;
}

template <class T>
T* GameObject::Cast(Component* c) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return c;
  } else {
    constexpr int32_t kUnknown = INT32_MIN, kNotOne = INT32_MIN + 1;
    const uint32_t id = c->classId_;
    if (id == 0) return dynamic_cast<T*>(c);
    // Per thread, so no lock; the table is as long as the largest class id asked about.
    thread_local std::vector<int32_t> offsets;
    if (id >= offsets.size()) offsets.resize(id + 1, kUnknown);
    int32_t& offset = offsets[id];
    if (offset == kUnknown) {
      T* t = dynamic_cast<T*>(c);
      offset = t ? static_cast<int32_t>(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c)) : kNotOne;
      return t;
    }
    return offset == kNotOne ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
  }
}

inline Transform& Component::transform() const { return gameObject_->transform(); }

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

// Destroys an object (with its children) or a component at the end of the frame, or once
// `delay` seconds of game time have passed.
void Destroy(Object* obj, float delay = 0);
// Destroys at once; for tests and tools.
void DestroyImmediate(Object* obj);
// Keeps a root object (and its children) across scene loads.
void DontDestroyOnLoad(GameObject* root);

}  // namespace engine
