#pragma once
// Base of the collision shapes. A collider belongs to the nearest Rigidbody on its object
// or a parent and then moves as a part of that body; without one it is static (moving it
// through its transform is still seen by the next physics step). Sizes follow the
// object's world scale.
#include <memory>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionObject;
class btConvexShape;

namespace engine {

class PhysicsWorld;

// A standalone collider follows its transform: the sync finds it on the moved list.
class Collider : public Component, private TransformFollower {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool t);
  const PhysicMaterial& material() const { return material_; }
  void SetMaterial(const PhysicMaterial& m);

  // The body this collider is a part of, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the collider.
  Bounds bounds() const;
  // Closest point on the collider to `position`; `position` itself when it is inside.
  Vector3 ClosestPoint(Vector3 position) const;
  // Volume of the shape at its current scale.
  float Volume() const;
  // World pose of the shape (centre applied).
  void WorldPose(Vector3& pos, Quaternion& rot) const;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  // Shape in the collider's own frame (centre offset applied by the caller), at `scale`.
  virtual std::unique_ptr<btConvexShape> MakeShape(Vector3 scale) const = 0;
  // Shape centre in the object's local (unscaled by this) space.
  virtual Vector3 LocalCenter() const { return {}; }
  // Volume and centroid (in the shape frame) at `scale`, for the body's centre of mass.
  virtual float ShapeVolume(Vector3 scale, Vector3& centroid) const = 0;
  // Shape settings changed: the next step rebuilds it.
  void ShapeChanged();

 private:
  // Rebuilds the shape when the scale or settings changed; true when it did.
  bool EnsureShape(Vector3 scale);
  // The shape the world holds while it is current (a hull is costly to build again for a
  // query); otherwise a new one, kept in `fresh`.
  const btConvexShape* CurrentShape(std::unique_ptr<btConvexShape>& fresh) const;

  friend class PhysicsWorld;
  friend class ContactTracker;
  friend class Rigidbody;

  bool isTrigger_ = false;
  PhysicMaterial material_{};
  bool registered_ = false;
  // Owned shape at the cached scale; rebuilt when the scale or settings change.
  std::unique_ptr<btConvexShape> shape_;
  Vector3 shapeScale_{0, 0, 0};
  bool shapeDirty_ = true;
  // Own collision object: static colliders and triggers (a trigger on a body follows it).
  std::unique_ptr<btCollisionObject> object_;
  Rigidbody* body_ = nullptr;  // attachment resolved by the world
  int childIndex_ = -1;        // index in the body's compound shape, solid parts only
  int standaloneIndex_ = -1;   // place in the world's standalone list, when in it
  bool awakeObject_ = false;   // its object is kept awake (a trigger riding on a body)
  // Pose of the collision shape in the world (centre applied), cached for change checks.
  Vector3 lastPos_{};
  Quaternion lastRot_{};
  int lastLayer_ = -1;
  uint64_t syncedStamp_ = 0;  // transform chain stamp at the last sync of a standalone object
  float volume_ = 0;
  Vector3 centroid_{};  // in the shape frame
};

}  // namespace engine
