#pragma once
// The Bullet world behind bodies and colliders, joined to the frame as a FrameSystem. It
// exists while anything physical is enabled and is rebuilt from scratch after, so each
// Runtime starts from a fresh, deterministic solver. One step per fixed step:
//   sync (attachments, shapes, direct transform writes, kinematic targets)
//   -> Bullet step (with continuous collision for fast thin bodies; a trigger pair held
//      whole by a box is reported touching with no narrowphase test)
//   -> write poses back -> swept trigger checks -> contact callbacks.
#include <LinearMath/btAlignedObjectArray.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/ContactTracker.h"

class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btCollisionShape;
class btCollisionDispatcher;
struct btBroadphasePair;
struct btDispatcherInfo;
class btPersistentManifold;

namespace engine {

class Collider;
class Rigidbody;
class Physics;

class PhysicsWorld : public FrameSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  // The live world, or null when nothing physical is enabled.
  static PhysicsWorld* Instance() { return instance_.get(); }

  void OnPhysicsStep(float dt) override;
  // Brings Bullet up to date with the scene for a query between steps.
  void SyncForQuery();

  btDiscreteDynamicsWorld& bt() { return *world_; }
  // The collider behind a Bullet object (and compound child index), or null.
  static Collider* ColliderOf(const btCollisionObject* o, int childIndex);
  static Rigidbody* BodyOf(const btCollisionObject* o);
  // Layer matrix, same-body and static-static rules for a pair of Bullet objects.
  static bool PairAllowed(const btCollisionObject* a, const btCollisionObject* b);
  // Bullet's second user index of an object while every collider behind it has the default
  // material and is found without a child index: its contacts rub as two defaults do.
  static constexpr int kPlainMaterial = 1;
  // Bullet's first user index of an object: a collider's own object, or a body's.
  static constexpr int kColliderObject = 1, kBodyObject = 2;
  static bool IsPlain(const PhysicMaterial& m);
  void GravityChanged();
  void LayersChanged() { layersDirty_ = true; }

 private:
  friend class Collider;
  friend class Rigidbody;

  static PhysicsWorld& Acquire();
  void Add(Collider* c);
  void Remove(Collider* c);
  void Add(Rigidbody* b);
  void Remove(Rigidbody* b);
  void Release();

  void Sync(float dt);
  void ResolveAttachments();
  void RebuildBody(Rigidbody& rb);
  void ApplyBodyMode(Rigidbody& rb);
  void SyncBody(Rigidbody& rb, float dt);
  void SyncStandalone(Collider& c);
  void SyncStandalones();
  void UpdateAwakeAabbs();
  void AddObject(btCollisionObject* o, bool isBody);
  void RemoveObject(btCollisionObject* o, bool isBody);
  void WriteBack();
  void ClampFastBody(Rigidbody& rb);
  void SweepMovers();
  void GatherContacts();
  // Bullet's narrowphase for each pair, less the pairs of a trigger whose one side holds the
  // other whole (PhysicsPairs.cpp): those are listed in heldPairs_ as touching.
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                           const btDispatcherInfo& info);
  static uint8_t ListenersOf(const btCollisionObject* o);
  // Whether a move of squared length `len2` is longer than `limit`: the same answer as
  // comparing sqrt(len2) with it, without the root for moves clearly either side.
  static bool LongerThan(float len2, float limit) {
    const float l2 = limit * limit;
    if (len2 < l2 * 0.999f) return false;
    if (len2 > l2 * 1.001f) return true;
    return std::sqrt(len2) > limit;
  }

  struct Bullet;
  // The collision configuration outlives the worlds: its manifold and algorithm pools
  // (megabytes) are allocated once, not at every scene load. Each world returns every
  // item to them, and the dispatcher, broadphase and solver are new with each world.
  // Each world holds a reference, so the configuration outlives every world at exit too.
  static std::shared_ptr<btDefaultCollisionConfiguration> SharedConfig();
  std::unique_ptr<Bullet> bullet_;
  btDiscreteDynamicsWorld* world_ = nullptr;
  std::vector<Collider*> colliders_;
  // Those of them with an object of their own (static colliders, triggers), in that order,
  // and the triggers among them that ride on a body.
  std::vector<Collider*> standalones_;
  std::vector<Collider*> bodyTriggers_;
  // What the moved list handed over, and those colliders in the standalone order.
  std::vector<TransformFollower*> movedFollowers_;
  std::vector<Collider*> movedColliders_;
  // The standalone colliders whose object is kept awake, and the awake objects of one
  // bounds pass.
  std::vector<Collider*> awakeStandalones_;
  std::vector<btCollisionObject*> awake_;
  std::vector<Rigidbody*> bodies_;
  // The write-back's reading of each body, by index in bodies_: kept between steps so that
  // a step allocates nothing.
  struct ReadPose {
    Vector3 position;
    Quaternion rotation;  // normalised already for a root object
    bool root = false;
    bool moved = false;
  };
  std::vector<ReadPose> readBack_;
  std::vector<std::pair<Collider*, Collider*>> heldPairs_;     // this step's, for GatherContacts
  btAlignedObjectArray<btPersistentManifold*> heldManifolds_;  // one held pair's, reused
  std::vector<Rigidbody*> movers_;  // what the sweeps look at, listed by the write-back
  ContactTracker contacts_;
  bool topologyDirty_ = true;
  bool layersDirty_ = false;
  bool stepping_ = false;
  bool aabbsFresh_ = false;  // Bullet's bounds match the poses (false after each step)
  // The layer clock when the standalone colliders were last brought over, and whether a
  // collider's shape or attachment, or the layer rules, changed since: without either, a
  // pass looks at the moved colliders alone, and a query with none moved skips them.
  uint64_t standaloneLayers_ = 0;
  bool shapesChanged_ = true;
  // The fast bodies' trigger candidates from this step's pull-back passes (grouped by
  // part, in the order the pass met them), and one pass's solids.
  std::vector<std::pair<Collider*, btCollisionObject*>> passTriggers_;
  std::vector<btCollisionObject*> passSolids_;
  int users_ = 0;
  static inline std::unique_ptr<PhysicsWorld> instance_;
};

}  // namespace engine
