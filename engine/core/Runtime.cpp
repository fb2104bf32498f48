/*
 * Carries a component from attachment to teardown and runs the frame that ticks it. A component is
 * awoken once, enabled, listed for its ticks and started at a later pending-start pass; ticks skip
 * it until then. Hooks may create, disable or destroy things midway, so the code leans on state
 * flags set before a hook runs, on null slots in the tick lists and on lists moved aside before
 * they are walked. Destroyed objects stay in the object table, marked, until a sweep frees them.
 * Destroy and DestroyImmediate work on the current Runtime, which has to exist first.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// These index ticks_ and also each component's tick_ and tickSlot_, whose loops run from 0 to 2.
constexpr int kFixed = 0, kUpdate = 1, kLate = 2;
}

Runtime::Runtime()
    : assets_(std::make_unique<AssetDatabase>()),
      resources_(std::make_unique<Resources>()),
      scenes_(std::make_unique<SceneManager>()) {
  // The three services are built before this body runs, so their constructors cannot rely on
  // Current().
  assert(current_ == nullptr && "one Runtime at a time");
  current_ = this;
  Time::s_ = {};
}

Runtime::~Runtime() {
  // Hooks run from here may call Current(), so the pointer is cleared only afterwards.
  DestroyAll();
  assets_.reset();
  current_ = nullptr;
}

Runtime& Runtime::Current() {
  assert(current_ && "no Runtime");
  return *current_;
}

bool Runtime::HasCurrent() { return current_ != nullptr; }

// The list holds plain pointers and is not checked for duplicates: a system added twice gets each
// hook twice.
void Runtime::AddSystem(FrameSystem* s) {
  auto next = std::make_shared<SystemList>(*systems_);
  next->push_back(s);
  systems_ = std::move(next);
}

void Runtime::RemoveSystem(FrameSystem* s) {
  auto next = std::make_shared<SystemList>(*systems_);
  // Drops every occurrence. A pass already under way keeps its older list and may still call the
  // system, so the system has to outlive that pass.
  std::erase(*next, s);
  systems_ = std::move(next);
}

// ---- build scopes and awakening ----

Runtime::BuildScope::BuildScope() { ++Current().buildDepth_; }

Runtime::BuildScope::~BuildScope() {
  Runtime& rt = Current();
  // Inner scopes only count down; the outermost one drains the queue.
  if (--rt.buildDepth_ > 0) return;
  // Awaken in creation order; awakening may create more (queued behind).
  for (size_t i = 0; i < rt.awakeQueue_.size(); ++i) {
    Component* c = rt.awakeQueue_[i];
    // A component on an inactive object leaves the queue without Awake; ActivateTree awakens it
    // once the object becomes active.
    if (!c->destroyed_ && c->gameObject().activeInHierarchy()) {
      rt.Awaken(c);
      if (c->enabled_ && !c->destroyed_) rt.EnableComponent(c);
    }
  }
  rt.awakeQueue_.clear();
}

GameObject* Runtime::Register(std::unique_ptr<GameObject> go) {
  go->scene_ = newObjectScene_;
  // The table owns objects through pointers, so an object's address holds when the vector grows
  // and the returned pointer lasts until the object is swept.
  objects_.push_back(std::move(go));
  return objects_.back().get();
}

void Runtime::ComponentAttached(Component* c) {
  if (buildDepth_ > 0) {
    awakeQueue_.push_back(c);
    return;
  }
  if (!c->gameObject().activeInHierarchy()) return;
  Awaken(c);
  // Awake may have disabled or destroyed the component, so the flags are read after it.
  if (c->enabled_ && !c->destroyed_) EnableComponent(c);
}

void Runtime::Awaken(Component* c) {
  if (c->awoken_) return;
  // Set before the call, so activation triggered from inside Awake cannot run it twice.
  c->awoken_ = true;
  c->Awake();
}

void Runtime::EnableComponent(Component* c) {
  // enabledCalled_ pairs the hooks: OnEnable cannot repeat without a DisableComponent in between.
  if (c->enabledCalled_ || c->destroyed_) return;
  c->enabledCalled_ = true;
  AddTick(c);
  c->OnEnable();
  // A component disabled and enabled again before its start is queued twice; RunPendingStarts
  // skips the second entry because started_ is set by then.
  if (!c->started_) pendingStart_.push_back(c);
}

void Runtime::DisableComponent(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  RemoveTick(c);
  c->OnDisable();
  c->subscriptions_.clear();
}

// The children as they were when the walk reached `go`, since hooks may reparent. Every
// level of a walk keeps its list in the one scratch vector, so walks allocate nothing.
template <class F>
void Runtime::ForEachChild(GameObject& go, F f) {
  // For example, a root with 2 children grows walk_ from 0 to 2; visiting a child that has 3 of
  // its own grows it to 5 and then cuts it back to 2. Access is by index because nested walks may
  // reallocate the vector.
  const size_t from = walk_.size();
  const auto& children = go.transform_.children_;
  walk_.insert(walk_.end(), children.begin(), children.end());
  const size_t to = walk_.size();
  for (size_t i = from; i < to; ++i) f(walk_[i]->gameObject());
  walk_.resize(from);
}

void Runtime::ActivateTree(GameObject& go) {
  if (buildDepth_ > 0) {
    // Queued components are handled when the scope closes.
    for (auto& c : go.components_)
      if (std::find(awakeQueue_.begin(), awakeQueue_.end(), c.get()) == awakeQueue_.end())
        awakeQueue_.push_back(c.get());
  } else {
    // Index loop: a hook may add components.
    for (size_t i = 0; i < go.components_.size(); ++i) {
      Component* c = go.components_[i].get();
      // Checked for each component, since an earlier one's hook may have deactivated the object.
      if (c->destroyed_ || !go.activeInHierarchy()) continue;
      Awaken(c);
      if (c->enabled_) EnableComponent(c);
    }
  }
  ForEachChild(go, [this](GameObject& child) {
    if (child.activeSelf_) ActivateTree(child);
  });
}

void Runtime::DeactivateTree(GameObject& go) {
  for (size_t i = 0; i < go.components_.size(); ++i) {
    Component* c = go.components_[i].get();
    DisableComponent(c);
    // Deactivation ends routines but leaves delayed calls scheduled; only destruction cancels
    // those.
    StopRoutinesOf(c);
  }
  ForEachChild(go, [this](GameObject& child) {
    if (child.activeSelf_) DeactivateTree(child);
  });
}

// ---- ticking ----

void Runtime::AddTick(Component* c) {
  for (int k = 0; k < 3; ++k) {
    // A slot of 0 or more means already listed, so a second call adds nothing.
    if (!c->tick_[k] || c->tickSlot_[k] >= 0) continue;
    c->tickSlot_[k] = static_cast<int>(ticks_[k].items.size());
    ticks_[k].items.push_back(c);
  }
}

void Runtime::RemoveTick(Component* c) {
  for (int k = 0; k < 3; ++k) {
    if (c->tickSlot_[k] < 0) continue;
    // The slot is nulled rather than erased, because erasing would shift the entries that a
    // running pass and the other components' slots refer to.
    ticks_[k].items[c->tickSlot_[k]] = nullptr;
    c->tickSlot_[k] = -1;
  }
}

void Runtime::RunTick(int kind) {
  TickList& list = ticks_[kind];
  list.iterating = true;
  // Components added during the pass land past `n` and tick from the next pass.
  const size_t n = list.items.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list.items[i];
    // Enabled components are listed before their Start has run, so the unstarted ones are passed
    // over here.
    if (!c || !c->started_) continue;
    c->tick_[kind](c);
  }
  list.iterating = false;
  // Compact, keeping order, and fix up the slots.
  size_t w = 0;
  for (size_t r = 0; r < list.items.size(); ++r) {
    Component* c = list.items[r];
    if (!c) continue;
    // With items A, null, C, the component C moves from slot 2 to slot 1 and its stored slot must
    // follow, or RemoveTick would null the wrong entry.
    c->tickSlot_[kind] = static_cast<int>(w);
    list.items[w++] = c;
  }
  list.items.resize(w);
}

void Runtime::RunPendingStarts() {
  while (!pendingStart_.empty()) {
    // Start hooks may enable more components. They land in the emptied list, and the outer loop
    // starts them in this same call.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (Component* c : batch) {
      if (c->destroyed_ || c->started_) continue;
      if (!c->isActiveAndEnabled()) continue;  // starts when enabled again
      c->started_ = true;
      c->Start();
    }
  }
}

// ---- the frame ----

void Runtime::Frame(float realDelta) {
  Time::State& t = Time::s_;
  // Only game time is capped and scaled. With a maximum of 0.1 and a scale of 0.5, a real delta of
  // 0.4 adds 0.05 to game time and 0.4 to the unscaled clocks.
  const float capped = std::min(realDelta, t.maximumDeltaTime);
  t.realtime += realDelta;
  t.unscaledDeltaTime = realDelta;
  t.unscaledTime += realDelta;
  t.deltaTime = capped * t.timeScale;
  t.time += t.deltaTime;
  ++t.frameCount;

  ForEachSystem([&](FrameSystem& s) { s.OnInput(); });
  RunPendingStarts();

  // Fixed steps catch the fixed clock up with game time; none while the scale is 0.
  while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-6f) {
    // With a step of 0.02, a fixed clock at 0.10 and game time at 0.15, steps run at 0.12 and
    // 0.14; the remaining 0.01 waits for a later frame.
    t.fixedTime += t.fixedDeltaTime;
    t.inFixed = true;
    // Code running inside a step reads the fixed clock as the current time, so the frame's time is
    // put back afterwards.
    const float saved = t.time;
    t.time = t.fixedTime;
    RunTick(kFixed);
    ForEachSystem([&](FrameSystem& s) { s.OnPhysicsStep(t.fixedDeltaTime); });
    RunRoutines(WaitKind::FixedUpdate);
    t.time = saved;
    t.inFixed = false;
    // Components enabled during this step get their Start before the next step ticks them.
    RunPendingStarts();
  }

  RunTick(kUpdate);
  RunRoutines(WaitKind::NextFrame);
  RunInvokes();
  RunTick(kLate);
  ForEachSystem([&](FrameSystem& s) { s.OnRender(); });
  RunRoutines(WaitKind::EndOfFrame);
  ForEachSystem([&](FrameSystem& s) { s.OnEndOfFrame(); });
  ProcessDestroys(false);
  scenes_->Process(realDelta);
}

void Runtime::Run(float seconds, int fps) {
  const float dt = 1.0f / static_cast<float>(fps);
  // Rounds to the nearest whole frame: 0.25 seconds at 60 fps gives 15 frames. fps must not be
  // zero.
  const int frames = static_cast<int>(seconds * fps + 0.5f);
  for (int i = 0; i < frames; ++i) Frame(dt);
}

// ---- destruction ----

void Destroy(Object* obj, float delay) {
  if (!obj) return;
  Runtime& rt = Runtime::Current();
  // Due times use game time, so a delayed request waits while the time scale is 0. The alive flag
  // lets the request be dropped if the target dies earlier.
  rt.destroys_.push_back({obj, obj->aliveFlag(), Time::time() + std::max(0.0f, delay)});
}

void DestroyImmediate(Object* obj) {
  if (!obj) return;
  Runtime& rt = Runtime::Current();
  if (auto* go = dynamic_cast<GameObject*>(obj))
    rt.DestroyObjectNow(go);
  else if (auto* c = dynamic_cast<Component*>(obj))
    rt.DestroyComponentNow(c);
  rt.ProcessDestroys(true);
}

void Runtime::ProcessDestroys(bool force) {
  // Requests whose target is already dead count as due too, so that they get cleared out.
  const double now = Time::time();
  // Most frames nothing is due: leave the list and the object table alone then.
  const bool anyDue =
      force || std::any_of(destroys_.begin(), destroys_.end(),
                           [now](const PendingDestroy& d) { return !*d.alive || d.due <= now + 1e-9; });
  if (anyDue) RunDueDestroys(force, now);
  if (freePending_) {
    freePending_ = false;
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
  }
}

void Runtime::RunDueDestroys(bool force, double now) {
  std::vector<PendingDestroy> later;
  // Moved aside because hooks may call Destroy while this loop runs. Such requests wait for a
  // later pass, even with no delay.
  auto due = std::move(destroys_);
  destroys_.clear();
  for (auto& d : due) {
    if (!*d.alive) continue;
    if (!force && d.due > now + 1e-9) {
      later.push_back(std::move(d));
      continue;
    }
    // A forced pass destroys nothing from the queue: live requests are kept for their own time and
    // only dead ones are dropped.
    if (force) {
      later.push_back(std::move(d));
      continue;
    }
    if (auto* go = dynamic_cast<GameObject*>(d.target))
      DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(d.target))
      DestroyComponentNow(c);
  }
  // Hooks run during the destruction may have asked for more.
  for (auto& d : destroys_) later.push_back(std::move(d));
  destroys_ = std::move(later);
}

void Runtime::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  // Disabling first gives OnDisable before OnDestroy, and setting destroyed_ before OnDestroy
  // stops a nested call from repeating the teardown.
  DisableComponent(c);
  StopRoutinesOf(c);
  c->destroyed_ = true;
  if (c->awoken_) c->OnDestroy();
  CancelInvokesOf(c);
  std::erase(pendingStart_, c);
  GameObject& go = c->gameObject();
  auto it = std::find_if(go.components_.begin(), go.components_.end(),
                         [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  // This frees the component, so c must not be used below.
  if (it != go.components_.end()) go.components_.erase(it);
  // Rebuilt from the remaining components because they may share bits: removing a mask of 3 beside
  // a mask of 1 must leave 1.
  go.contactHooks_ = 0;
  for (const auto& other : go.components_) go.contactHooks_ |= other->contactHooks_;
}

void Runtime::DestroyObjectNow(GameObject* go) {
  if (go->destroyed_) return;
  // The object stays allocated for now; ProcessDestroys sweeps the table when it sees this flag.
  freePending_ = true;
  // One pass disables the whole tree; the teardown below only catches what its hooks
  // enabled again.
  if (go->activeInHierarchy()) DeactivateTree(*go);
  DestroyTree(*go);
  go->transform_.Detach();
}

void Runtime::DestroyTree(GameObject& go) {
  for (auto& c : go.components_) {
    DisableComponent(c.get());
    StopRoutinesOf(c.get());
  }
  go.destroyed_ = true;
  // Children are torn down before this object's own OnDestroy hooks run.
  ForEachChild(go, [this](GameObject& child) {
    if (!child.destroyed_) DestroyTree(child);
  });
  for (auto& c : go.components_) {
    // Stopped again because hooks of this object or its children may have started routines since
    // the first loop.
    StopRoutinesOf(c.get());
    c->destroyed_ = true;
    if (c->awoken_) c->OnDestroy();
    CancelInvokesOf(c.get());
    std::erase(pendingStart_, c.get());
    std::erase(awakeQueue_, c.get());
  }
  go.transform_.DetachChildren();
  go.MarkDead();
}

void Runtime::DestroyAll() {
  // Roots go first so that each tree is torn down as a whole. The index loop tolerates hooks that
  // add objects.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* go = objects_[i].get();
    if (!go->destroyed_ && !go->transform_.parent()) DestroyObjectNow(go);
  }
  for (auto& o : objects_)
    if (!o->destroyed_) DestroyObjectNow(o.get());
  objects_.clear();
  // Clearing the lists would not free coroutine frames, since a handle does not own its frame.
  for (auto& r : routines_) DestroyChain(r.root);
  for (auto& r : newRoutines_) DestroyChain(r.root);
  routines_.clear();
  newRoutines_.clear();
  invokes_.clear();
  destroys_.clear();
  pendingStart_.clear();
  for (auto& t : ticks_) t.items.clear();
}

// ---- application notifications ----

namespace {
template <class F>
void ForEachComponent(const std::vector<std::unique_ptr<GameObject>>& objects, F f) {
  // The targets are collected first, so a hook may create or destroy objects without disturbing
  // the walk; each reference and its enabled state are checked again just before the call.
  std::vector<Ref<Component>> all;
  for (const auto& o : objects)
    if (!o->destroyed() && o->activeInHierarchy())
      for (const auto& c : o->components()) all.emplace_back(c.get());
  for (auto& r : all)
    if (Component* c = r.get(); c && c->enabled()) f(c);
}
}  // namespace

void Runtime::SendApplicationPause(bool paused) {
  ForEachComponent(objects_, [&](Component* c) { c->OnApplicationPause(paused); });
}
void Runtime::SendApplicationFocus(bool focused) {
  ForEachComponent(objects_, [&](Component* c) { c->OnApplicationFocus(focused); });
}
void Runtime::SendApplicationQuit() {
  ForEachComponent(objects_, [&](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace engine
