/*
 * Local values are the stored truth and world values are derived from them on demand: a write
 * takes a stamp from a counter shared by all transforms, and a world read recomputes only when the
 * largest stamp on its parent chain has changed. World setters convert into the parent's space and
 * end in the local setters. Followers hang in a linked list on their transform, and followedBelow_
 * tells a change which subtrees hold some. Code that relinks parents must therefore move the
 * counts, take a new stamp and list the followers.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

// Leaving also clears the entry in the moved list, so TakeMoved cannot hand out a pointer to a
// dead follower.
TransformFollower::~TransformFollower() {
  if (followed_) followed_->Forget(*this);
}

// A destroyed object has left its parent and children by now; only what the teardown
// of its components left behind is let go here.
Transform::~Transform() {
  while (followers_) Forget(*followers_);
}

// p points at the link that leads to the follower rather than at the follower, so removing the
// first one and a middle one is the same write.
void Transform::Forget(TransformFollower& f) {
  for (TransformFollower** p = &followers_; *p; p = &(*p)->nextFollower_)
    if (*p == &f) {
      *p = f.nextFollower_;
      break;
    }
  f.followed_ = nullptr;
  f.nextFollower_ = nullptr;
  if (f.moveListed_) {
    f.moveListed_ = false;
    std::erase(moved_, &f);
  }
}

// Following lists nothing by itself; the first listing comes with the next pose change. A move
// still pending from the previous transform is dropped by Unfollow.
void Transform::Follow(TransformFollower& f) {
  if (f.followed_ == this) return;
  if (f.followed_) f.followed_->Unfollow(f);
  f.followed_ = this;
  f.nextFollower_ = followers_;
  followers_ = &f;
  ++followedBelow_;
  CountUp(1);
}

void Transform::Unfollow(TransformFollower& f) {
  if (f.followed_ != this) return;
  Forget(f);
  --followedBelow_;
  CountUp(-1);
}

// Starts at the parent, so callers adjust this transform's own count themselves. The sum is signed
// before the cast back: 5 followers and n = -2 give 3.
void Transform::CountUp(int64_t n) {
  for (Transform* t = parent_; t; t = t->parent_)
    t->followedBelow_ = static_cast<uint32_t>(t->followedBelow_ + n);
}

void Transform::ListMoved() {
  for (TransformFollower* f = followers_; f; f = f->nextFollower_)
    if (!f->moveListed_) {
      // The flag keeps a follower in the list once however many writes come before TakeMoved
      // clears it.
      f->moveListed_ = true;
      moved_.push_back(f);
    }
  for (Transform* c : children_)
    if (c->followedBelow_) c->ListMoved();
}

// New stamps exceed all earlier ones, so the chain's maximum changes with any write on it. With a
// root stamped 3 and a child 7 the chain reads 7; writing the root gives 8, and the child
// recomputes. cachedStamp_ starts at 0, below any real stamp, so the first read computes.
void Transform::Refresh() const {
  const uint64_t stamp = ChainStamp();
  if (stamp == cachedStamp_) return;
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    // The parent must be current before its cached values are combined; if it already is, this
    // returns at once.
    parent_->Refresh();
    cachedWorld_ = parent_->cachedWorld_ * local;
    cachedRotation_ = (parent_->cachedRotation_ * localRotation_).normalized();
    cachedScale_ = Vector3::Scale(parent_->cachedScale_, localScale_);
  } else {
    cachedWorld_ = local;
    cachedRotation_ = localRotation_;
    cachedScale_ = localScale_;
  }
  cachedStamp_ = stamp;
}

Vector3 Transform::ChainPosition() const {
  Refresh();
  return {cachedWorld_.at(0, 3), cachedWorld_.at(1, 3), cachedWorld_.at(2, 3)};
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  // Both conversions read only the parent, which this write does not touch. The rotation is
  // normalised here because the setter stores it as given.
  if (parent_) {
    p = parent_->InverseTransformPoint(p);
    q = Quaternion::Inverse(parent_->rotation()) * q;
  }
  SetLocalPoseNormalized(p, q.normalized());
}

Quaternion Transform::ChainRotation() const {
  Refresh();
  return cachedRotation_;
}

void Transform::SetRotation(Quaternion q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  Refresh();
  return cachedScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Refresh();
  return cachedWorld_;
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 euler, bool worldSpace) {
  const Quaternion r = Quaternion::Euler(euler);
  // A world turn goes on the left of the world rotation, a local one on the right of the local
  // rotation.
  if (worldSpace)
    SetRotation(r * rotation());
  else
    SetLocalRotation(localRotation_ * r);
}

void Transform::Rotate(Vector3 axis, float degrees, bool worldSpace) {
  const Quaternion r = Quaternion::AngleAxis(degrees, axis);
  if (worldSpace)
    SetRotation(r * rotation());
  else
    SetLocalRotation(localRotation_ * r);
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  const Quaternion r = Quaternion::AngleAxis(degrees, axis);
  // Turns the offset from the point: half a turn about up around (1,0,0) takes (2,0,0) to the
  // origin. Moving first is fine, as it leaves the rotation alone.
  SetPosition(point + r * (position() - point));
  SetRotation(r * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 up) {
  const Vector3 d = target - position();
  // A target within about 1e-6 units gives no usable direction, so the rotation stays.
  if (d.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(d, up));
}

void Transform::Detach() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Must run while parent_ is still set, since CountUp climbs through it.
  if (followedBelow_) CountUp(-static_cast<int64_t>(followedBelow_));
  parent_ = nullptr;
  stamp_ = ++clock_;
  if (followedBelow_) ListMoved();
}

void Transform::DetachChildren() {
  // Detach would erase from the very list being walked, so the links are cut here and the list
  // cleared afterwards. Local values stay as they are and become the children's world values.
  for (Transform* c : children_) {
    if (c->followedBelow_) {
      followedBelow_ -= c->followedBelow_;
      CountUp(-static_cast<int64_t>(c->followedBelow_));
    }
    c->parent_ = nullptr;
    c->stamp_ = ++clock_;
    if (c->followedBelow_) c->ListMoved();
  }
  children_.clear();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // A parent from this transform's own subtree would close a loop, and the walks up the chain
  // would never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // World values have to be read before Detach changes the chain.
  const Vector3 wp = position();
  const Quaternion wr = rotation();
  const Vector3 ws = lossyScale();
  const bool wasActive = owner_->activeInHierarchy();
  Detach();
  parent_ = parent;
  stamp_ = ++clock_;  // a new chain: no reading taken before holds
  if (followedBelow_) CountUp(followedBelow_);
  if (parent_) {
    // Most parents hold a few children: one block instead of a regrowth for each.
    if (parent_->children_.capacity() == 0) parent_->children_.reserve(4);
    parent_->children_.push_back(this);
  }
  if (worldPositionStays) {
    // Under an unrotated parent at (10,0,0) with scale 2, a world position of (14,0,0) becomes
    // local (2,0,0).
    localPosition_ = parent_ ? parent_->InverseTransformPoint(wp) : wp;
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * wr).normalized() : wr;
    const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    // World scale 6 under parent scale 2 gives 3; an axis where the parent's scale is zero takes
    // the world scale undivided.
    localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                   ps.z != 0 ? ws.z / ps.z : ws.z};
  }
  // The local values were written directly above, so they need a stamp of their own.
  Changed();
  owner_->HierarchyActivationChanged(wasActive);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Clamped against the list without this child: among three children, index 3 becomes 2, the last
  // place. Order does not affect poses, so no stamp is taken.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::Find(const std::string& name) const {
  for (Transform* c : children_) {
    if (c->gameObject().name() == name) return c;
    // A match deep under the first child wins over the second child itself.
    if (Transform* f = c->Find(name)) return f;
  }
  return nullptr;
}

// A transform counts as a child of itself; null gives false.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

}  // namespace engine
