#pragma once
// Turns per-step touching pairs into the engine's contact callbacks. Per pair of
// colliders, in a stable order: OnTriggerEnter then OnTriggerStay in the first step and
// OnTriggerStay every later step while inside, OnTriggerExit in the first step apart;
// OnCollisionEnter, OnCollisionStay from the next step, OnCollisionExit. Each callback
// reaches the collider's object and, when different, its body's object. A collider that
// is disabled, deactivated or destroyed ends its pairs with no further callbacks.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class ContactTracker {
 public:
  void BeginStep() { ++step_; }
  // `normal` points from b toward a.
  void Touch(Collider* a, Collider* b, bool hasPoint = false, Vector3 point = {}, Vector3 normal = {},
             float separation = 0, float impulse = 0);
  void Dispatch();
  void Forget(const Collider* c);
  void Clear() { pairs_.clear(); }

 private:
  struct Pair {
    Ref<Collider> a, b;
    bool trigger = false;
    bool fresh = true;
    uint64_t seen = 0;
    std::vector<ContactPoint> contacts;  // as seen by a
    Vector3 impulse;                     // on a
  };
  using Key = std::pair<int64_t, int64_t>;
  std::map<Key, Pair> pairs_;
  uint64_t step_ = 0;
};

}  // namespace engine
