/*
 * Remembers which collider pairs touch and turns changes in that set into enter, stay and exit
 * callbacks. A step runs BeginStep, then Touch for the contacts found, then Dispatch. Touch stamps
 * a pair with the step number, and Dispatch takes a pair with an older stamp as parted. Callbacks
 * may destroy colliders or alter the pairs, so Dispatch works from copies and checks its
 * references between calls.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

enum class Phase { Enter, Stay, Exit };

bool Live(const Collider* c) { return c && c->isActiveAndEnabled(); }

// Components of the collider's object, then of its body's object when that differs.
std::vector<Ref<Component>> Receivers(Collider& self) {
  Rigidbody* rb = self.attachedRigidbody();
  // With the body on the collider's own object, its components would otherwise be listed, and
  // called, twice.
  if (rb && &rb->gameObject() == &self.gameObject()) rb = nullptr;
  std::vector<Ref<Component>> out;
  out.reserve(self.gameObject().components().size() + (rb ? rb->gameObject().components().size() : 0));
  for (const auto& c : self.gameObject().components())
    if (!c->gameObject().destroyed()) out.emplace_back(c.get());
  if (rb)
    for (const auto& c : rb->gameObject().components()) out.emplace_back(c.get());
  return out;
}

// Hooks that some receiver of the collider's contacts overrides.
uint8_t HooksOf(const Collider& c) {
  // Asks the same two objects that Receivers lists, so a missing bit means the whole list can be
  // skipped.
  uint8_t hooks = c.gameObject().contactHooks();
  if (const Rigidbody* rb = c.attachedRigidbody()) hooks |= rb->gameObject().contactHooks();
  return hooks;
}

void SendTrigger(Collider& self, Collider& other, Phase phase) {
  // Where no receiver overrides a trigger hook, every call would be the empty default.
  if (!(HooksOf(self) & Component::kTriggerHooks)) return;
  Ref<Collider> otherRef(&other);
  for (auto& r : Receivers(self)) {
    // An earlier receiver may have destroyed or disabled this one, or destroyed `other`, so both
    // are checked before each call.
    Component* c = r.get();
    if (!c || !c->isActiveAndEnabled() || !otherRef) continue;
    if (phase == Phase::Enter)
      c->OnTriggerEnter(other);
    else if (phase == Phase::Stay)
      c->OnTriggerStay(other);
    else
      c->OnTriggerExit(other);
  }
}

Collision MakeCollision(Collider& self, Collider& other, std::vector<ContactPoint> contacts,
                        Vector3 impulse) {
  Collision col;
  col.collider = &other;
  col.rigidbody = other.attachedRigidbody();
  col.gameObject = &other.gameObject();
  col.transform = col.rigidbody ? &col.rigidbody->transform() : &other.transform();
  col.contacts = std::move(contacts);
  col.impulse = impulse;
  const Rigidbody* mine = self.attachedRigidbody();
  // Other's velocity minus own, from before the solver changed them: a body falling at (0, -5, 0)
  // onto a static collider gives the static side (0, -5, 0) and the body (0, 5, 0).
  col.relativeVelocity = (col.rigidbody ? col.rigidbody->velocityBeforeStep() : Vector3{}) -
                         (mine ? mine->velocityBeforeStep() : Vector3{});
  return col;
}

void SendCollision(Collider& self, const Collision& col, Phase phase) {
  if (!(HooksOf(self) & Component::kCollisionHooks)) return;
  Ref<Collider> otherRef(col.collider);
  for (auto& r : Receivers(self)) {
    Component* c = r.get();
    if (!c || !c->isActiveAndEnabled() || !otherRef) continue;
    if (phase == Phase::Enter)
      c->OnCollisionEnter(col);
    else if (phase == Phase::Stay)
      c->OnCollisionStay(col);
    else
      c->OnCollisionExit(col);
  }
}

}  // namespace

void ContactTracker::Touch(Collider* a, Collider* b, bool hasPoint, Vector3 point, Vector3 normal,
                           float separation, float impulse) {
  if (!a || !b || a == b) return;
  // A pair that no receiver on either side listens to costs nothing.
  const uint8_t wanted =
      (a->isTrigger() || b->isTrigger()) ? Component::kTriggerHooks : Component::kCollisionHooks;
  if (!((HooksOf(*a) | HooksOf(*b)) & wanted)) return;
  // The lower id goes first, so both argument orders reach one entry. Ids 9 and 4 with normal (0,
  // 1, 0) are stored as 4 and 9 with (0, -1, 0), which still points from b toward a.
  if (a->GetInstanceID() > b->GetInstanceID()) {
    std::swap(a, b);
    normal = -normal;
  }
  auto [it, inserted] = pairs_.try_emplace(Key{a->GetInstanceID(), b->GetInstanceID()});
  Pair& p = it->second;
  if (inserted) {
    p.a = a;
    p.b = b;
    p.trigger = a->isTrigger() || b->isTrigger();
  }
  // The first touch of a step drops the last step's points; later ones in the same step add to the
  // list and the impulse sum.
  if (p.seen != step_) {
    p.seen = step_;
    p.contacts.clear();
    p.impulse = {};
  }
  if (hasPoint && !p.trigger) {
    p.contacts.push_back({point, normal, a, b, separation});
    p.impulse += normal * impulse;
  }
}

void ContactTracker::Forget(const Collider* c) {
  std::erase_if(pairs_, [c](const auto& kv) {
    const Pair& p = kv.second;
    return p.a.get() == c || p.b.get() == c || !p.a || !p.b;
  });
}

void ContactTracker::Dispatch() {
  // Callbacks can add or erase entries, which would upset a walk over the map itself. Pairs added
  // meanwhile wait for a later Dispatch.
  std::vector<Key> keys;
  keys.reserve(pairs_.size());
  for (const auto& kv : pairs_) keys.push_back(kv.first);
  for (const Key& k : keys) {
    auto it = pairs_.find(k);
    if (it == pairs_.end()) continue;
    // Callbacks may end this pair or others, so work from copies.
    const Pair p = it->second;
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    if (!Live(a) || !Live(b)) {
      pairs_.erase(it);
      continue;
    }
    // The map is brought up to date before any callback runs, while the copy keeps the old `fresh`
    // to choose the phase. A pair first touched in step 7, again in 8 and not in 9 gets Enter,
    // Stay, then Exit and is gone.
    const bool touching = p.seen == step_;
    if (touching)
      it->second.fresh = false;
    else
      pairs_.erase(it);
    const Phase phase = !touching ? Phase::Exit : (p.fresh ? Phase::Enter : Phase::Stay);

    // A callback may destroy either side: look through the references again each time.
    const auto both = [&p] { return Live(p.a.get()) && Live(p.b.get()); };
    if (p.trigger) {
      SendTrigger(*a, *b, phase);
      if (both()) SendTrigger(*b, *a, phase);
      if (phase == Phase::Enter) {
        if (both()) SendTrigger(*a, *b, Phase::Stay);
        if (both()) SendTrigger(*b, *a, Phase::Stay);
      }
      continue;
    }
    std::vector<ContactPoint> mirrored;
    if (touching) {
      mirrored.reserve(p.contacts.size());
      for (const ContactPoint& cp : p.contacts)
        mirrored.push_back({cp.point, -cp.normal, b, a, cp.separation});
    }
    // Both views are built before the first send, because a's receivers may destroy either
    // collider.
    const Collision forA =
        MakeCollision(*a, *b, touching ? p.contacts : std::vector<ContactPoint>{}, p.impulse);
    const Collision forB = MakeCollision(*b, *a, std::move(mirrored), -p.impulse);
    SendCollision(*a, forA, phase);
    if (both()) SendCollision(*b, forB, phase);
  }
}

}  // namespace engine
