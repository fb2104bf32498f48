// The Runtime's routine scheduler and delayed calls.
#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

// ---- promise: each wait records what ends it ----

void Routine::promise_type::unhandled_exception() {
  // Rethrowing gives access to the exception's type. Once it is logged the routine counts as
  // finished, so Advance resumes a waiting parent as if the child had ended normally.
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("routine threw: ") + e.what());
  } catch (...) {
    Debug::LogError("routine threw");
  }
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  wait = WaitKind::Seconds;
  // The deadline is in game time. The frame stamp also makes a wait of 0 seconds last until the
  // next frame: begun in frame 10, it ends in frame 11 at the earliest.
  until = static_cast<double>(Time::time()) + w.seconds;
  // Releases whatever an earlier WaitUntil or WaitWhile predicate had captured.
  predicate = nullptr;
  frameStamp = Time::frameCount();
  return {};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait = WaitKind::SecondsRealtime;
  until = Time::realtimeSinceStartupAsDouble() + w.seconds;
  predicate = nullptr;
  frameStamp = Time::frameCount();
  return {};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrame) {
  wait = WaitKind::NextFrame;
  predicate = nullptr;
  frameStamp = Time::frameCount();
  return {};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
  // Ready ignores the frame stamp for this kind, so a routine that waits again after each step
  // resumes once per fixed step, possibly several times in a frame.
  wait = WaitKind::FixedUpdate;
  predicate = nullptr;
  frameStamp = Time::frameCount();
  return {};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
  // A wait begun earlier in the frame ends in that same frame; one begun during the end-of-frame
  // pass ends in the next.
  wait = WaitKind::EndOfFrame;
  predicate = nullptr;
  frameStamp = Time::frameCount();
  return {};
}
namespace detail {
namespace {
// Hands a predicate over to await_transform, which takes it from here and not from its argument.
// There is one slot, so a predicate must be taken before the next is stashed or it is overwritten.
std::function<bool()>& Slot() {
  static std::function<bool()> slot;
  return slot;
}
}  // namespace
void StashPredicate(std::function<bool()> p) { Slot() = std::move(p); }
// The exchange leaves the slot empty, so a predicate cannot be picked up twice.
std::function<bool()> TakePredicate() { return std::exchange(Slot(), nullptr); }
}  // namespace detail

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitUntil) {
  wait = WaitKind::Until;
  // An empty predicate counts as fulfilled from the next frame on.
  predicate = detail::TakePredicate();
  frameStamp = Time::frameCount();
  return {};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitWhile) {
  wait = WaitKind::Until;
  auto p = detail::TakePredicate();
  // Stored as the negated condition, so the scheduler needs only the Until kind.
  predicate = [p] { return !p(); };
  frameStamp = Time::frameCount();
  return {};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine&& r) {
  // Ownership of the child's frame passes to the chain; Advance or DestroyChain destroys it from
  // now on.
  Handle c = r.release();
  if (!c) {
    // Awaiting an empty routine costs one frame instead of blocking forever.
    wait = WaitKind::NextFrame;
    frameStamp = Time::frameCount();
    return {};
  }
  wait = WaitKind::Child;
  child = c;
  // The child is not resumed here. Advance does that once this routine has suspended, and follows
  // the parent link back when the child is done.
  c.promise().parent = Handle::from_promise(*this);
  return {};
}

// ---- scheduler ----

namespace {
// Only the deepest routine of a chain has a wait to test: if A awaits B and B awaits C, this
// returns C.
Routine::Handle LeafOf(Routine::Handle h) {
  while (h.promise().wait == WaitKind::Child && h.promise().child) h = h.promise().child;
  return h;
}

// Timed and predicate waits are tested only in the NextFrame phase, which a frame runs once after
// Update. The small tolerances keep rounding in the clocks from delaying a wait by a whole frame.
bool Ready(Routine::promise_type& p, WaitKind phase) {
  const int64_t frame = Time::frameCount();
  switch (p.wait) {
    case WaitKind::None: return phase == WaitKind::NextFrame;
    case WaitKind::NextFrame: return phase == WaitKind::NextFrame && frame > p.frameStamp;
    case WaitKind::Seconds:
      return phase == WaitKind::NextFrame && frame > p.frameStamp && Time::time() >= p.until - 1e-6;
    case WaitKind::SecondsRealtime:
      return phase == WaitKind::NextFrame && frame > p.frameStamp &&
             Time::realtimeSinceStartupAsDouble() >= p.until - 1e-9;
    case WaitKind::Until:
      // The predicate comes last in the test, so it is not called in other phases or in the frame
      // that began the wait.
      return phase == WaitKind::NextFrame && frame > p.frameStamp && (!p.predicate || p.predicate());
    case WaitKind::FixedUpdate: return phase == WaitKind::FixedUpdate;
    case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
    case WaitKind::Child: return false;
  }
  return false;
}
}  // namespace

void Runtime::DestroyChain(Routine::Handle root) {
  if (!root) return;
  // Children first: each holds its own frame.
  std::vector<Routine::Handle> chain;
  for (Routine::Handle h = root; h; h = h.promise().wait == WaitKind::Child ? h.promise().child : Routine::Handle{})
    chain.push_back(h);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

// Resumes one routine and then follows the chain until something really waits. If A awaits B and B
// finishes, B is destroyed and A continues within the same call, so nesting costs no extra frame.
// When the root itself finishes, its frame is left for the caller to destroy.
bool Runtime::Advance(Routine::Handle h) {
  h.resume();
  for (;;) {
    if (h.done()) {
      Routine::Handle parent = h.promise().parent;
      if (!parent) return false;
      h.destroy();
      // Both fields are reset before the parent resumes, so LeafOf and DestroyChain cannot follow
      // the handle just destroyed.
      parent.promise().child = {};
      parent.promise().wait = WaitKind::None;
      h = parent;
      h.resume();
      continue;
    }
    if (h.promise().wait == WaitKind::Child) {
      // A newly awaited child runs at once, up to its own first wait.
      h = h.promise().child;
      h.resume();
      continue;
    }
    return true;
  }
}

uint64_t Runtime::StartRoutine(Component* owner, Routine r) {
  Routine::Handle h = r.release();
  if (!h) return 0;
  const uint64_t id = ++nextRoutineId_;
  // Lets StopRoutinesOf return early for components that never started a routine.
  owner->hadRoutine_ = true;
  RoutineEntry e{id, owner, owner->aliveFlag(), h};
  // Runs at once up to its first wait.
  advancing_.push_back({id, owner, false});
  const bool alive = Advance(h);
  // Routines started from inside this one push and pop their own entries, so the last entry is
  // this one again.
  const bool stop = advancing_.back().stop;
  advancing_.pop_back();
  if (!alive || stop) {
    DestroyChain(h);
    // The id is returned even if the routine has already finished; stopping it later simply
    // matches nothing.
    return id;
  }
  // During a pass new routines go to a separate list, which keeps routines_ from reallocating
  // under the loop and delays them to a later pass.
  if (runningRoutines_) newRoutines_.push_back(e);
  else routines_.push_back(e);
  return id;
}

void Runtime::StopRoutine(uint64_t id) {
  // A running routine cannot free its own frame: it stops at its next wait.
  for (auto& a : advancing_)
    if (a.id == id) a.stop = true;
  for (auto* list : {&routines_, &newRoutines_})
    for (auto& e : *list)
      if (e.id == id && e.root && !IsAdvancing(e.id)) {
        DestroyChain(e.root);
        // The entry is emptied but not erased, since RunRoutines may be walking the list; its next
        // cleanup removes it.
        e.root = {};
      }
}

void Runtime::StopRoutinesOf(const Component* owner) {
  if (!owner->hadRoutine_) return;
  for (auto& a : advancing_)
    if (a.owner == owner) a.stop = true;
  for (auto* list : {&routines_, &newRoutines_})
    for (auto& e : *list)
      if (e.owner == owner && e.root && !IsAdvancing(e.id)) {
        DestroyChain(e.root);
        e.root = {};
      }
}

// Tells whether a routine is on the current call stack, in which case its frame must not be
// destroyed yet.
bool Runtime::IsAdvancing(uint64_t id) const {
  for (const auto& a : advancing_)
    if (a.id == id) return true;
  return false;
}

void Runtime::RunRoutines(WaitKind phase) {
  runningRoutines_ = true;
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry& e = routines_[i];
    if (!e.root || !*e.ownerAlive) continue;
    Routine::Handle leaf = LeafOf(e.root);
    if (!Ready(leaf.promise(), phase)) continue;
    advancing_.push_back({e.id, e.owner, false});
    // The leaf is resumed, but the result speaks for the whole chain, so the cleanup below starts
    // from the root.
    const bool alive = Advance(leaf);
    const bool stop = advancing_.back().stop;
    advancing_.pop_back();
    RoutineEntry& again = routines_[i];
    if ((!alive || stop) && again.root) {
      DestroyChain(again.root);
      again.root = {};
    }
  }
  runningRoutines_ = false;
  // Erasing waits until the loop is over, so indices stay valid while routines stop one another.
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.root || !*e.ownerAlive; });
  for (auto& e : newRoutines_) routines_.push_back(e);
  newRoutines_.clear();
}

// ---- delayed calls ----

void Runtime::RunInvokes() {
  const double now = Time::time();
  // Calls scheduled by a call land at the back and wait for their own time.
  const size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    if (invokes_[i].cancelled || !*invokes_[i].ownerAlive) continue;
    if (invokes_[i].due > now + 1e-6) continue;
    // Copied because the call may schedule others and reallocate invokes_ while it is still
    // running.
    auto fn = invokes_[i].fn;
    // Updated before the call, so the function may cancel or reschedule its own name. The next
    // time counts from the old due time: due at 1.0 with a rate of 0.5 and run at 1.1, it is next
    // due at 1.5. A late entry runs at most once per frame until it has caught up.
    if (invokes_[i].rate > 0) invokes_[i].due += invokes_[i].rate;
    else invokes_[i].cancelled = true;
    fn();
  }
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !*e.ownerAlive; });
}

void Runtime::CancelInvokesOf(const Component* owner) {
  if (!owner->hadInvoke_) return;
  // Entries are only marked, because a delayed call may cancel others while RunInvokes is walking
  // the list.
  for (auto& i : invokes_)
    if (i.owner == owner) i.cancelled = true;
}

// ---- Component's side ----

Coroutine Component::StartCoroutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
    Debug::LogWarning("Coroutine couldn't be started because the game object '" + gameObject_->name() +
                      "' is inactive!");
    return {};
  }
  // The routine has already run up to its first wait when this returns.
  return {Runtime::Current().StartRoutine(this, std::move(routine))};
}

void Component::StopCoroutine(Coroutine c) {
  if (c) Runtime::Current().StopRoutine(c.id);
}

void Component::StopAllCoroutines() { Runtime::Current().StopRoutinesOf(this); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
  // A component holds at most one pending call per name: a new request replaces the old one.
  CancelInvoke(name);
  hadInvoke_ = true;
  Runtime::Current().invokes_.push_back(
      {this, aliveFlag(), name, static_cast<double>(Time::time()) + std::max(0.0f, delay), -1.0f, std::move(fn)});
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
  CancelInvoke(name);
  hadInvoke_ = true;
  // A rate of zero or less makes the call run once, as RunInvokes repeats only positive rates.
  Runtime::Current().invokes_.push_back(
      {this, aliveFlag(), name, static_cast<double>(Time::time()) + std::max(0.0f, delay), rate, std::move(fn)});
}

void Component::CancelInvoke(const std::string& name) {
  if (!hadInvoke_) return;
  for (auto& i : Runtime::Current().invokes_)
    if (i.owner == this && i.name == name) i.cancelled = true;
}

void Component::CancelInvoke() { Runtime::Current().CancelInvokesOf(this); }

bool Component::IsInvoking(const std::string& name) const {
  if (!hadInvoke_) return false;
  // A one-off call is already marked cancelled while its function runs, so it does not report
  // itself as pending.
  for (const auto& i : Runtime::Current().invokes_)
    if (i.owner == this && i.name == name && !i.cancelled) return true;
  return false;
}

}  // namespace engine
