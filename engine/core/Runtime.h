#pragma once
// The engine's main loop and object registry. One Runtime is current at a time (a process
// has one; each test makes its own). A frame runs:
//   input -> fixed steps (FixedUpdate, physics step and contacts, fixed-step routines)
//   -> Update -> frame and timed routines, delayed calls -> LateUpdate -> render
//   -> end-of-frame routines -> destroys -> scene loads.
// Objects and components created or destroyed while a list is iterated take effect after it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

class AssetDatabase;
class Resources;
class SceneManager;

// Engine services that join the frame (physics, renderer, input, audio).
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void OnInput() {}
  virtual void OnPhysicsStep(float /*dt*/) {}
  virtual void OnRender() {}
  virtual void OnEndOfFrame() {}
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  static Runtime& Current();
  static bool HasCurrent();

  // Runs one frame of `realDelta` seconds of real time.
  void Frame(float realDelta);
  // Runs frames of 1/fps seconds until `seconds` of real time have passed.
  void Run(float seconds, int fps = 60);

  void AddSystem(FrameSystem* s);
  void RemoveSystem(FrameSystem* s);

  // While a scope is open, new components wait to be awoken until the outermost closes.
  class BuildScope {
   public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
  };

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_)
      if (!o->destroyed_ && (includeInactive || o->activeInHierarchy()))
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& o : objects_)
      if (!o->destroyed_ && (includeInactive || o->activeInHierarchy()))
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
  }

  // Application notifications, sent to every component of every live object.
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  AssetDatabase& assets() { return *assets_; }
  Resources& resources() { return *resources_; }
  SceneManager& scenes() { return *scenes_; }
  int currentSceneForNewObjects() const { return newObjectScene_; }
  void SetCurrentSceneForNewObjects(int s) { newObjectScene_ = s; }

  // Destroys every live object now (end of a test or of the process).
  void DestroyAll();

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;
  friend void Destroy(Object*, float);
  friend void DestroyImmediate(Object*);

  struct TickList {
    std::vector<Component*> items;
    bool iterating = false;
  };
  struct RoutineEntry {
    uint64_t id;
    Component* owner;
    std::shared_ptr<const bool> ownerAlive;
    Routine::Handle root;
  };
  struct InvokeEntry {
    Component* owner;
    std::shared_ptr<const bool> ownerAlive;
    std::string name;
    double due;
    float rate;  // < 0: once
    std::function<void()> fn;
    bool cancelled = false;
  };
  struct PendingDestroy {
    Object* target;
    std::shared_ptr<const bool> alive;
    double due;
  };

  GameObject* Register(std::unique_ptr<GameObject> go);
  void ComponentAttached(Component* c);
  void Awaken(Component* c);
  template <class F>
  void ForEachChild(GameObject& go, F f);
  void ActivateTree(GameObject& go);    // object became active in hierarchy
  void DeactivateTree(GameObject& go);  // object became inactive in hierarchy
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void AddTick(Component* c);
  void RemoveTick(Component* c);
  void RunTick(int kind);
  void RunPendingStarts();
  void DestroyObjectNow(GameObject* go);
  void DestroyTree(GameObject& go);  // the tree is already disabled
  void DestroyComponentNow(Component* c);
  void ProcessDestroys(bool force);
  void RunDueDestroys(bool force, double now);

  uint64_t StartRoutine(Component* owner, Routine r);
  void StopRoutine(uint64_t id);
  void StopRoutinesOf(const Component* owner);
  void CancelInvokesOf(const Component* owner);
  void RunRoutines(WaitKind phase);
  bool IsAdvancing(uint64_t id) const;
  bool Advance(Routine::Handle h);  // false when the whole chain finished
  static void DestroyChain(Routine::Handle root);
  void RunInvokes();

  std::vector<std::unique_ptr<GameObject>> objects_;
  TickList ticks_[3];
  std::vector<Component*> pendingStart_;
  std::vector<Component*> awakeQueue_;
  std::vector<Transform*> walk_;  // ForEachChild's lists
  int buildDepth_ = 0;
  std::vector<RoutineEntry> routines_;
  std::vector<RoutineEntry> newRoutines_;
  bool runningRoutines_ = false;
  struct Advancing {
    uint64_t id;
    const Component* owner;
    bool stop;
  };
  std::vector<Advancing> advancing_;
  uint64_t nextRoutineId_ = 0;
  std::vector<InvokeEntry> invokes_;
  std::vector<PendingDestroy> destroys_;
  bool freePending_ = false;  // an object was destroyed and its memory is still held
  // Copied on each change, never in place: a pass holds the list as it stood when the pass
  // began, so hooks may add or remove systems (a world releasing itself) without the
  // frame copying the list four times over.
  using SystemList = std::vector<FrameSystem*>;
  std::shared_ptr<const SystemList> systems_ = std::make_shared<const SystemList>();
  template <class Hook>
  void ForEachSystem(Hook&& hook) {
    const std::shared_ptr<const SystemList> pass = systems_;
    for (FrameSystem* s : *pass) hook(*s);
  }
  std::unique_ptr<AssetDatabase> assets_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<SceneManager> scenes_;
  int newObjectScene_ = 0;
  static inline Runtime* current_ = nullptr;
};

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Runtime::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
