#pragma once
// Position, rotation and scale of a scene object relative to its parent. World values come
// from the parent chain and are cached: every write stamps the transform with a new value
// of a process-wide counter, and a cached world value stays good while the largest stamp
// along the chain is the one it was computed under.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

class GameObject;
class Transform;

// Something that follows a transform's world pose (the physics world's own collision
// objects). While it follows one (Transform::Follow), every change of that pose, by a write
// to the transform or to one above it or by a reparenting, lists it once in the moved list
// until Transform::TakeMoved hands it over, so a sync looks at what moved alone.
class TransformFollower {
 public:
  TransformFollower() = default;
  ~TransformFollower();
  TransformFollower(const TransformFollower&) = delete;
  TransformFollower& operator=(const TransformFollower&) = delete;
  Transform* followed() const { return followed_; }

 private:
  friend class Transform;
  Transform* followed_ = nullptr;
  TransformFollower* nextFollower_ = nullptr;  // the next one on the same transform
  bool moveListed_ = false;
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    const bool same = SameBits(localPosition_, p);
    localPosition_ = p;
    Changed(!same);
  }
  Quaternion localRotation() const { return localRotation_; }
  // Both local values in one write, the rotation as given: `unit` must be what normalized()
  // returns, since every stored rotation is. For a writer that normalises ahead of time.
  void SetLocalPoseNormalized(Vector3 p, Quaternion unit) {
    const bool same = SameBits(localPosition_, p) && SameBits(localRotation_, unit);
    localPosition_ = p;
    localRotation_ = unit;
    Changed(!same);
  }
  void SetLocalRotation(Quaternion q) {
    q = q.normalized();
    const bool same = SameBits(localRotation_, q);
    localRotation_ = q;
    Changed(!same);
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    const bool same = SameBits(localScale_, s);
    localScale_ = s;
    Changed(!same);
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

  // A root's world values are its local ones; read for every body at every step, so inline.
  Vector3 position() const { return parent_ ? ChainPosition() : localPosition_; }
  // Both world values in one write: the same local values as SetPosition then SetRotation,
  // one stamp.
  void SetPositionAndRotation(Vector3 p, Quaternion q);
  void SetPosition(Vector3 p);
  Quaternion rotation() const { return parent_ ? ChainRotation() : localRotation_; }
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  // Product of the scales up the chain, ignoring skew.
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }
  void SetUp(Vector3 u) { SetRotation(Quaternion::FromToRotation(Vector3::up(), u)); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }

  void Translate(Vector3 delta, bool worldSpace = false);
  // Euler rotation in local space (the default) or world space.
  void Rotate(Vector3 euler, bool worldSpace = false);
  void Rotate(Vector3 axis, float degrees, bool worldSpace = false);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 target, Vector3 up = Vector3::up());

  Transform* parent() const { return parent_; }
  // Keeps the world pose by default, like the engine.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(i); }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // First descendant (depth first) of that name, or null.
  Transform* Find(const std::string& name) const;
  bool IsChildOf(const Transform* other) const;

  // Grows with every write to any transform (and every reparenting).
  static uint64_t WriteClock() { return clock_; }
  // Moves with every write to this transform's own values (and its reparenting): equal
  // readings mean the local pose has not changed in between.
  uint64_t LocalStamp() const { return stamp_; }
  // Grows with every write to this transform or one of its parents: equal readings mean the
  // world pose has not changed in between.
  uint64_t ChainStamp() const {
    // Every stamp or parent change moves the clock, so a reading taken at this clock value
    // holds; siblings asked in one pass then share their parents' walk.
    if (chainClock_ != clock_) {
      chainStamp_ = parent_ ? std::max(stamp_, parent_->ChainStamp()) : stamp_;
      chainClock_ = clock_;
    }
    return chainStamp_;
  }

  // Starts or stops listing `f` when this transform's world pose changes. A follower
  // follows one transform at a time.
  void Follow(TransformFollower& f);
  void Unfollow(TransformFollower& f);
  // Whether a follower is listed, and the listed ones handed over (in the order their
  // moves came), unlisting them.
  static bool AnyMoved() { return !moved_.empty(); }
  static void TakeMoved(std::vector<TransformFollower*>& out) {
    out.swap(moved_);
    moved_.clear();
    for (TransformFollower* f : out) f->moveListed_ = false;
  }

 private:
  friend class GameObject;
  friend class Runtime;
  friend class TransformFollower;
  // A write of the very value already there (to the bit) moves nothing, so it leaves the
  // stamp, and with it every cache and physics sync, alone.
  void Changed(bool moved = true) {
    if (moved) {
      stamp_ = ++clock_;
      if (followedBelow_) ListMoved();
    }
  }
  Vector3 ChainPosition() const;
  Quaternion ChainRotation() const;
  // Lists the followers of this transform and of everything below it.
  void ListMoved();
  // Unlinks `f` and takes it off the moved list, leaving the counts above alone (teardown).
  void Forget(TransformFollower& f);
  // Adds `n` followers to the counts of every transform above this one.
  void CountUp(int64_t n);
  template <class V>
  static bool SameBits(const V& a, const V& b) {
    return std::memcmp(&a, &b, sizeof(V)) == 0;
  }
  void Detach();
  void DetachChildren();  // all at once, as a destroyed object lets go of what is left

  GameObject* owner_;
  // Side by side: the physics sync reads only these of most transforms, every step.
  Transform* parent_ = nullptr;
  uint64_t stamp_ = ++clock_;
  mutable uint64_t chainStamp_ = 0, chainClock_ = 0;

  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};

  mutable uint64_t cachedStamp_ = 0;
  mutable Matrix4x4 cachedWorld_;
  mutable Quaternion cachedRotation_;
  mutable Vector3 cachedScale_;
  // Followers on this transform, and their number here and below (subtrees without any
  // are not walked when a write lists them). After the values the sync reads most.
  uint32_t followedBelow_ = 0;
  TransformFollower* followers_ = nullptr;
  void Refresh() const;
  static inline uint64_t clock_ = 0;
  static inline std::vector<TransformFollower*> moved_;
};

}  // namespace engine
