/*
 * Creates scene objects, finds them, switches them on and off, and builds them from prefabs. New
 * objects are handed to the current Runtime, and the searches walk its object list. Activation
 * works by comparing an object's effective state before and after a change, and the Runtime is
 * told only when that state flips. Components are wired to their object first and announced to the
 * Runtime afterwards.
 */
#include "engine/core/GameObject.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace engine {

uint32_t detail::NextComponentClassId() {
  // Atomic because classes may get their ids on different threads. The first id is 1, which leaves
  // 0 for a component without one; GameObject::Cast then uses a plain dynamic_cast.
  static std::atomic<uint32_t> last{0};
  return ++last;
}

GameObject::GameObject(Key, std::string name) : transform_(*this) { SetName(std::move(name)); }

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Runtime& rt = Runtime::Current();
  GameObject* go = rt.Register(std::make_unique<GameObject>(Key{}, std::move(name)));
  if (parent) {
    go->transform_.SetParent(parent, false);
  }
  return go;
}

GameObject* GameObject::Find(std::string_view name) {
  // A linear search. The name is compared first, since activeInHierarchy has to walk up the
  // parents.
  for (const auto& o : Runtime::Current().objects())
    if (!o->destroyed() && o->name() == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (const auto& o : Runtime::Current().objects())
    if (!o->destroyed() && o->CompareTag(tag) && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

bool GameObject::activeInHierarchy() const {
  // One inactive ancestor is enough to make the object inactive, whatever its own flag says.
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return !destroyed_;
}

void GameObject::SetActive(bool on) {
  if (on == activeSelf_ || destroyed_) return;
  // Has to be read before the flag changes, or the flip could not be detected.
  const bool was = activeInHierarchy();
  activeSelf_ = on;
  HierarchyActivationChanged(was);
}

void GameObject::HierarchyActivationChanged(bool wasActive) {
  // Nothing happens if the effective state is the same, for example when an object is switched on
  // under an inactive parent.
  const bool now = activeInHierarchy();
  if (now == wasActive) return;
  if (now)
    Runtime::Current().ActivateTree(*this);
  else
    Runtime::Current().DeactivateTree(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, void (*fixed)(Component*),
                                 void (*update)(Component*), void (*late)(Component*)) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->tick_[0] = fixed;
  raw->tick_[1] = update;
  raw->tick_[2] = late;
  // Merges the new component's hooks into the object's union; nothing here takes bits out again.
  contactHooks_ |= raw->contactHooks_;
  // Most objects hold two to four components: one block instead of a regrowth for each.
  if (components_.capacity() == 0) components_.reserve(4);
  components_.push_back(std::move(c));
  // Comes last, when the component already has its owner and tick functions. The raw pointer stays
  // valid if the vector grows, because only the owning pointers move.
  Runtime::Current().ComponentAttached(raw);
}

void DontDestroyOnLoad(GameObject* root) {
  if (!root) return;
  // Any object of a tree may be passed; the mark goes on its topmost ancestor.
  GameObject* top = &root->transform().root()->gameObject();
  top->persistent_ = true;
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
  GameObject* root = nullptr;
  {
    // While this scope is open, added components are not awoken at once, so the prefab link,
    // parent, position and rotation are set first. The inner braces close it before the return.
    Runtime::BuildScope scope;
    root = prefab.build ? prefab.build() : nullptr;
    if (!root) {
      Debug::LogError("Instantiate: prefab '" + prefab.path + "' built nothing");
      return nullptr;
    }
    // Only the address is stored, so the prefab must outlive the objects built from it.
    root->prefab_ = &prefab;
    if (parent) root->transform().SetParent(parent, false);
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
  }
  return root;
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  if (!original || !original->prefab()) {
    Debug::LogError("Instantiate: '" + (original ? original->name() : std::string("null")) +
                    "' was not made from a prefab");
    return nullptr;
  }
  // Builds afresh from the prefab; changes made to the original since then are not carried over.
  return Instantiate(*original->prefab(), position, rotation, parent);
}

// ---- Component ----

Component::~Component() = default;

const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (on == enabled_ || destroyed_) return;
  // The flag is stored even when the early return below skips the Runtime, which is told only
  // about awoken components on active objects.
  enabled_ = on;
  Runtime& rt = Runtime::Current();
  if (!gameObject_->activeInHierarchy() || !awoken_) return;
  if (on)
    rt.EnableComponent(this);
  else
    rt.DisableComponent(this);
}

}  // namespace engine
