#pragma once
// Behaviour attached to a GameObject. The engine calls the lifecycle hooks in this order:
// Awake (once, when the object is first active), OnEnable, Start (once, before the first
// update after it is enabled), then every step FixedUpdate, every frame Update and
// LateUpdate, and OnDisable, OnDestroy. Hooks have empty defaults; a subclass never calls
// its base. Ticking is opt-in: a subclass that declares a public `void Update()`,
// `FixedUpdate()` or `LateUpdate()` is ticked, others cost nothing per frame. Contact
// hooks are opt-in the same way: the physics layer records contacts only for objects with
// a component that overrides a trigger or collision hook.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Runtime;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  bool enabled() const { return enabled_; }
  // Whether the runtime calls any of its per-frame hooks (only those it declares).
  bool isTicked() const { return tickSlot_[0] >= 0 || tickSlot_[1] >= 0 || tickSlot_[2] >= 0; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Runs the routine at once up to its first wait; it stops when this object is
  // deactivated or destroyed. Returns an empty handle when the object is inactive.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine c);
  void StopAllCoroutines();

  // Delayed call by name on game time. A later call with the same name replaces it.
  void Invoke(const std::string& name, float delay, std::function<void()> fn);
  void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // Keeps a subscription until this component is next disabled or destroyed; subscribe
  // in OnEnable to hold it for as long as the component is enabled.
  void Own(Subscription s) { subscriptions_.push_back(std::move(s)); }
  template <class D, class F>
  void Listen(D& delegate, F&& fn) {
    Own(delegate.Subscribe(std::forward<F>(fn)));
  }

  // For a field the component cannot work without, checked once (from Awake or Start):
  // when it is unset, logs one error naming the object, the component and the field, as
  // "Knife: KnifeMover.myRigid is not wired". Returns whether it is set; the uses keep
  // their own guards, so an unwired component stays harmless.
  template <class F>
  bool Require(const F& field, std::string_view fieldName) const {
    if (static_cast<bool>(field)) return true;
    ReportUnwired(fieldName);
    return false;
  }

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Application hooks.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // Contact hooks, called by the physics layer.
  enum ContactHooks : uint8_t { kTriggerHooks = 1, kCollisionHooks = 2 };
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*c*/) {}
  virtual void OnCollisionStay(const Collision& /*c*/) {}
  virtual void OnCollisionExit(const Collision& /*c*/) {}

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyed_ = false;
  // Ever started a routine or scheduled a call: teardown skips the scheduler's lists for
  // the many components that never did.
  bool hadRoutine_ = false;
  bool hadInvoke_ = false;
  // Tick slots in the runtime's lists: -1 when not ticking.
  int tickSlot_[3] = {-1, -1, -1};
  uint8_t contactHooks_ = 0;  // ContactHooks this class overrides
  uint32_t classId_ = 0;      // its class's id (detail::ComponentClassId), 0 when unknown
  void (*tick_[3])(Component*) = {nullptr, nullptr, nullptr};
  std::vector<Subscription> subscriptions_;
  void ReportUnwired(std::string_view fieldName) const;
};

}  // namespace engine

// The GetComponent* templates above are defined with GameObject; including it here means
// any user of Component can call them.
#include "engine/core/GameObject.h"
