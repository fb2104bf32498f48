/*
 * Ties a collider component to the shared physics world and answers geometric questions about it.
 * Enabling registers it and disabling withdraws it, while setting changes just raise dirty flags
 * here, on the body and on the world; the Bullet shape is rebuilt when EnsureShape next runs. The
 * const queries do not wait for that: they read the pose from the transform and build a temporary
 * shape when the cached one is stale.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
  registered_ = true;
  PhysicsWorld::Acquire().Add(this);
}

void Collider::OnDisable() {
  if (!registered_) return;
  registered_ = false;
  if (PhysicsWorld* w = PhysicsWorld::Instance()) {
    w->Remove(this);
    w->Release();
  }
}

void Collider::SetIsTrigger(bool t) {
  if (t == isTrigger_) return;
  isTrigger_ = t;
  ShapeChanged();
  if (PhysicsWorld* w = PhysicsWorld::Instance(); w && registered_) {
    // A pair's trigger flag is fixed when the pair is created, so a kept pair would go on sending
    // the old kind of callback. Forgetting it sends no exit.
    w->contacts_.Forget(this);
    w->topologyDirty_ = true;
  }
}

void Collider::SetMaterial(const PhysicMaterial& m) {
  material_ = m;
  // The objects' marks say nothing of this material: their contacts read it again.
  if (object_) object_->setUserIndex2(0);
  if (body_ && body_->body_) body_->body_->setUserIndex2(0);
}

void Collider::ShapeChanged() {
  shapeDirty_ = true;
  if (PhysicsWorld* w = PhysicsWorld::Instance()) w->shapesChanged_ = true;
  if (body_) body_->partsDirty_ = true;
}

// The cached body_ counts only while registered and with the topology clean. Otherwise the parents
// are walked from this object up; a registered collider passes over bodies that are not registered
// themselves.
Rigidbody* Collider::attachedRigidbody() const {
  if (registered_) {
    if (PhysicsWorld* w = PhysicsWorld::Instance(); w && !w->topologyDirty_) return body_;
  }
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Rigidbody* r = t->gameObject().GetComponent<Rigidbody>(); r && (r->registered_ || !registered_))
      return r;
  return nullptr;
}

// On true the old shape has been freed, so a Bullet object that used it needs the new pointer.
bool Collider::EnsureShape(Vector3 scale) {
  if (!shapeDirty_ && scale == shapeScale_ && shape_) return false;
  shape_ = MakeShape(scale);
  shapeScale_ = scale;
  shapeDirty_ = false;
  volume_ = ShapeVolume(scale, centroid_);
  return true;
}

void Collider::WorldPose(Vector3& pos, Quaternion& rot) const {
  const Transform& t = transform();
  rot = t.rotation();
  const Vector3 c = LocalCenter();
  pos = c == Vector3{} ? t.position() : t.TransformPoint(c);
}

float Collider::Volume() const {
  Vector3 centroid;
  return ShapeVolume(transform().lossyScale(), centroid);
}

const btConvexShape* Collider::CurrentShape(std::unique_ptr<btConvexShape>& fresh) const {
  const Vector3 scale = transform().lossyScale();
  if (shape_ && !shapeDirty_ && scale == shapeScale_) return shape_.get();
  fresh = MakeShape(scale);
  return fresh.get();
}

Bounds Collider::bounds() const {
  Vector3 p;
  Quaternion q;
  WorldPose(p, q);
  std::unique_ptr<btConvexShape> fresh;
  const btConvexShape* shape = CurrentShape(fresh);
  btVector3 mn, mx;
  shape->getAabb(bt::T(p, q), mn, mx);
  Bounds b;
  b.SetMinMax(bt::V(mn), bt::V(mx));
  return b;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
  Vector3 p;
  Quaternion q;
  WorldPose(p, q);
  std::unique_ptr<btConvexShape> fresh;
  const btConvexShape* shape = CurrentShape(fresh);
  btGjkEpaSolver2::sResults res;
  const btScalar d = btGjkEpaSolver2::SignedDistance(bt::V(position), 0, shape, bt::T(p, q), res);
  // An unsolved query also ends here, as its witness points mean nothing.
  if (d <= 0 || res.status != btGjkEpaSolver2::sResults::Separated) return position;
  return bt::V(res.witnesses[0]);
}

}  // namespace engine
