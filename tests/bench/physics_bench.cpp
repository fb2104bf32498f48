// The physics step in the game's worst case, through the engine and on bare Bullet side by
// side: the knife in flight over 60 static course colliders with N cut pieces (halves of a
// sliced cylinder, as a cut makes them) kept awake by dropping a few of them again every
// step, at the game's gravity. Both scenes use the same shapes (the same welded, thinned hull),
// masses, margins, damping and sleep thresholds, pair the same objects (never two parts of
// one body), see the same drops in the same order and hand out the same poses; steps
// alternate between the two so that the machine's drift hits both alike.
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/render/MeshBuilder.h"
#include "engine/slice/MeshSlicer.h"

using namespace engine;

namespace {

constexpr float kGravity = -20.0f;  // the course's gravity
constexpr float kStep = 0.02f;
constexpr int kDropsPerStep = 4;
constexpr float kPieceMass = 50;

// The engine averages the colliders' friction (0.6 by default) where Bullet multiplies its
// objects' own: each twin object gets the root, so that every pair rubs as in the engine.
const float kTwinFriction = std::sqrt(PhysicMaterial{}.dynamicFriction);

// What the engine gives a cut piece and a course slab, so that the twin matches it.
float MarginFor(float thinnestHalf) { return std::clamp(thinnestHalf * 0.1f, 1e-4f, 0.04f); }
float AngularDamping(float drag, float dt) { return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt); }

const Mesh& PieceMesh() {
  static const Mesh half = SliceMesh(MeshBuilder::Cylinder(0.25f, 0.5f, 12), {0, 0, 0}, {1, 0, 0})->upper;
  return half;
}

Vector3 SlabPos(int i) { return {0, -0.5f, i * 2.0f}; }
Vector3 PieceSlot(int i) { return {(i % 4) * 0.8f - 1.2f, 0.3f + (i % 3) * 0.6f, (i / 4) * 2.4f}; }
// A cut piece falls from about the height of the target it was cut from.
Vector3 DropPos(int i) { return PieceSlot(i) + Vector3{0, 1.0f, 0}; }
Vector3 DropSpin(int i) { return {static_cast<float>(i % 5) - 2, 1, static_cast<float>(i % 3) - 1}; }

// ---- through the engine ----

struct EngineScene {
  Runtime rt;
  std::vector<GameObject*> pieces;
  GameObject* knife = nullptr;
  Rigidbody* knifeBody = nullptr;
  int step = 0, next = 0;

  explicit EngineScene(int n) {
    Physics::SetGravity({0, kGravity, 0});
    for (int i = 0; i < 60; ++i) {
      GameObject* slab = GameObject::Create("slab");
      slab->transform().SetPosition(SlabPos(i));
      slab->AddComponent<BoxCollider>(Vector3(4, 1, 1.8f));
    }
    auto mesh = std::make_shared<Mesh>(PieceMesh());
    for (int i = 0; i < n; ++i) {
      GameObject* p = GameObject::Create("piece");
      p->transform().SetPosition(PieceSlot(i));
      p->AddComponent<MeshCollider>(mesh);
      p->AddComponent<Rigidbody>()->SetMass(kPieceMass);
      pieces.push_back(p);
    }
    knife = GameObject::Create("Knife");
    knife->transform().SetPosition({0, 3, 0});
    knifeBody = knife->AddComponent<Rigidbody>();
    knifeBody->SetConstraints(FreezePositionX | FreezeRotationY | FreezeRotationZ);
    GameObject* handle = GameObject::Create("handle", &knife->transform());
    handle->AddComponent<CapsuleCollider>(0.05f, 0.45f);
    GameObject* blade = GameObject::Create("blade", &knife->transform());
    blade->transform().SetLocalPosition({0, 0.5f, 0});
    blade->AddComponent<BoxCollider>(Vector3(0.03f, 0.7f, 0.16f))->SetIsTrigger(true);
  }
  ~EngineScene() { Physics::SetGravity({0, -9.81f, 0}); }

  void Step() {
    if (step % 50 == 0) {
      knife->transform().SetPosition({0, 3, (step / 50 % 40) * 2.0f});
      knifeBody->SetVelocity({0, 8, 4});
    }
    ++step;
    knife->transform().Rotate({12, 0, 0});
    for (int k = 0; k < kDropsPerStep && !pieces.empty();
         ++k, next = (next + 1) % static_cast<int>(pieces.size())) {
      GameObject* p = pieces[next];
      // Upright again, as the twin drops it.
      p->transform().SetPositionAndRotation(DropPos(next), Quaternion::identity());
      auto* body = p->GetComponent<Rigidbody>();
      body->SetVelocity({});
      body->SetAngularVelocity(DropSpin(next));
    }
    rt.Frame(kStep);
  }
};

// ---- bare Bullet, the same scene ----

struct RawScene {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btBoxShape slabShape{btVector3(2, 0.5f, 0.9f)};
  std::unique_ptr<btConvexHullShape> hull;
  std::vector<std::unique_ptr<btCompoundShape>> compounds;
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  std::vector<std::unique_ptr<btRigidBody>> pieces;
  btCapsuleShape handleShape{0.05f, 0.35f};
  btCompoundShape knifeShape;
  std::unique_ptr<btRigidBody> knife;
  btBoxShape bladeShape{btVector3(0.015f, 0.35f, 0.08f)};
  btCollisionObject blade;
  btVector3 pieceCom;
  std::vector<std::pair<btVector3, btQuaternion>> poses;  // each piece's, as last handed out
  int step = 0, next = 0;

  explicit RawScene(int n) : poses(n) {
    world.setGravity(btVector3(0, kGravity, 0));
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_splitImpulse = true;
    slabShape.setMargin(MarginFor(0.5f));
    for (int i = 0; i < 60; ++i) {
      auto o = std::make_unique<btCollisionObject>();
      o->setCollisionShape(&slabShape);
      o->setFriction(kTwinFriction);
      // As the engine leaves its statics: asleep, so that no step refreshes their bounds.
      o->forceActivationState(ISLAND_SLEEPING);
      const Vector3 p = SlabPos(i);
      o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      world.addCollisionObject(o.get());
      statics.push_back(std::move(o));
    }
    // The piece's hull around its centre of mass, as the engine builds it: welded points,
    // thinned out by Bullet's hull reducer when dense.
    const Mesh& m = PieceMesh();
    std::vector<Vector3> welded = m.vertices;
    const auto less = [](Vector3 a, Vector3 b) {
      return a.x != b.x ? a.x < b.x : (a.y != b.y ? a.y < b.y : a.z < b.z);
    };
    std::sort(welded.begin(), welded.end(), less);
    welded.erase(std::unique(welded.begin(), welded.end()), welded.end());
    btVector3 mn(1e9f, 1e9f, 1e9f), mx(-1e9f, -1e9f, -1e9f);
    std::vector<btVector3> pts;
    for (const Vector3& v : welded) pts.emplace_back(v.x, v.y, v.z);
    for (const auto& p : pts) mn.setMin(p), mx.setMax(p);
    Vector3 centroid;
    {
      // Same volume centroid as the engine (signed tetrahedra against the origin).
      float vol = 0;
      Vector3 acc{};
      for (const auto& sub : m.submeshes)
        for (size_t t = 0; t + 2 < sub.size(); t += 3) {
          const Vector3 a = m.vertices[sub[t]], b = m.vertices[sub[t + 1]], c = m.vertices[sub[t + 2]];
          const float v = Vector3::Dot(a, Vector3::Cross(b, c)) / 6;
          vol += v;
          acc += (a + b + c) * (v / 4);
        }
      centroid = std::fabs(vol) > 1e-12f ? acc / vol : Vector3{};
    }
    pieceCom = btVector3(centroid.x, centroid.y, centroid.z);
    const btVector3 half = (mx - mn) * 0.5f;
    const float margin = MarginFor(std::min({half.x(), half.y(), half.z()})) * 0.25f;
    hull = std::make_unique<btConvexHullShape>(&pts[0].x(), static_cast<int>(pts.size()), sizeof(btVector3));
    hull->setMargin(margin);
    if (pts.size() > 48) {
      btShapeHull reducer(hull.get());
      if (reducer.buildHull(margin) && reducer.numVertices() >= 4) {
        hull = std::make_unique<btConvexHullShape>(&reducer.getVertexPointer()->x(), reducer.numVertices(),
                                                   sizeof(btVector3));
        hull->setMargin(margin);
      }
    }
    hull->optimizeConvexHull();
    hull->recalcLocalAabb();
    btVector3 inertia;
    hull->calculateLocalInertia(kPieceMass, inertia);
    for (int i = 0; i < n; ++i) {
      auto c = std::make_unique<btCompoundShape>(true, 1);
      c->addChildShape(btTransform(btQuaternion::getIdentity(), -pieceCom), hull.get());
      const Vector3 p = PieceSlot(i);
      // No motion state: the scene reads poses straight from the bodies, as the engine does.
      btRigidBody::btRigidBodyConstructionInfo info(kPieceMass, nullptr, c.get(), inertia);
      info.m_startWorldTransform =
          btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z) + pieceCom);
      auto b = std::make_unique<btRigidBody>(info);
      b->setDamping(0, AngularDamping(0.05f, kStep));
      Settle(*b);
      world.addRigidBody(b.get());
      compounds.push_back(std::move(c));
      pieces.push_back(std::move(b));
    }
    knifeShape.addChildShape(btTransform::getIdentity(), &handleShape);
    btVector3 ki;
    handleShape.calculateLocalInertia(1, ki);
    btRigidBody::btRigidBodyConstructionInfo knifeInfo(1, nullptr, &knifeShape, ki);
    knifeInfo.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(0, 3, 0));
    knife = std::make_unique<btRigidBody>(knifeInfo);
    knife->setLinearFactor(btVector3(0, 1, 1));
    knife->setAngularFactor(btVector3(1, 0, 0));
    knife->setDamping(0, AngularDamping(0.05f, kStep));
    Settle(*knife);
    world.addRigidBody(knife.get());
    blade.setCollisionShape(&bladeShape);
    blade.setFriction(kTwinFriction);
    blade.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // The engine never pairs two parts of one body; Bullet's own way to say so.
    knife->setIgnoreCollisionCheck(&blade, true);
    world.addCollisionObject(&blade);
  }
  ~RawScene() {
    world.removeCollisionObject(&blade);
    world.removeRigidBody(knife.get());
    for (auto& b : pieces) world.removeRigidBody(b.get());
    for (auto& o : statics) world.removeCollisionObject(o.get());
  }

  static void Settle(btRigidBody& b) {
    b.setSleepingThresholds(Rigidbody::kSleepLinear, Rigidbody::kSleepAngular);
    b.setFriction(kTwinFriction);
    b.forceActivationState(ACTIVE_TAG);
  }

  void Step() {
    if (step % 50 == 0) {
      btTransform t(btQuaternion::getIdentity(), btVector3(0, 3, (step / 50 % 40) * 2.0f));
      knife->setWorldTransform(t);
      knife->setLinearVelocity(btVector3(0, 8, 4));
      knife->activate(true);
    }
    ++step;
    btTransform kt = knife->getWorldTransform();
    kt.setRotation(kt.getRotation() * btQuaternion(btVector3(1, 0, 0), 12 * SIMD_RADS_PER_DEG));
    knife->setWorldTransform(kt);
    for (int k = 0; k < kDropsPerStep && !pieces.empty();
         ++k, next = (next + 1) % static_cast<int>(pieces.size())) {
      btRigidBody& b = *pieces[next];
      const Vector3 p = DropPos(next), w = DropSpin(next);
      b.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z) + pieceCom));
      b.setInterpolationWorldTransform(b.getWorldTransform());
      b.setLinearVelocity(btVector3(0, 0, 0));
      b.setAngularVelocity(btVector3(w.x, w.y, w.z));
      b.activate(true);
    }
    world.stepSimulation(kStep, 0, kStep);
    blade.setWorldTransform(knife->getWorldTransform() *
                            btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0)));
    world.updateSingleAabb(&blade);
    // What a game on bare Bullet does next: hand each moving piece's pose to whatever draws
    // it, as a position and a rotation, as the engine does.
    for (size_t i = 0; i < pieces.size(); ++i) {
      const btRigidBody& b = *pieces[i];
      if (!b.isActive()) continue;
      const btTransform& t = b.getWorldTransform();
      poses[i].first = t(-pieceCom);
      t.getBasis().getRotation(poses[i].second);
    }
  }
};

double Percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

template <class Scene>
double Timed(Scene& s) {
  const auto t0 = std::chrono::steady_clock::now();
  s.Step();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

// Where every piece ended, so that a replay can prove it stepped the same scene.
double PoseSum(const EngineScene& s) {
  double sum = 0;
  for (GameObject* p : s.pieces) {
    const Vector3 v = p->transform().position();
    sum += v.x * 3 + v.y * 5 + v.z * 7;
  }
  return sum;
}
double PoseSum(const RawScene& s) {
  double sum = 0;
  for (const auto& b : s.pieces) {
    const btVector3& v = b->getWorldTransform().getOrigin();
    sum += v.x() * 3 + v.y() * 5 + v.z() * 7;
  }
  return sum;
}

double Mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return sum / static_cast<double>(v.size());
}

// Both scenes are deterministic, so the same steps are played in several passes, each on
// freshly built scenes, and each step counts at its fastest pass: a step the host took the
// core from is slow in one pass only, a step the scene makes slow is slow in all of them.
// The pooled figures of every pass are printed beside (`*_pooled`). One iteration steps
// both scenes once, in alternating order.
void BM_PhysicsStepVsRawBullet(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int steps = n >= 200 ? 700 : 3000;
  constexpr int kPasses = 5;
  std::vector<double> e(steps, 1e30), r(steps, 1e30), ePooled, rPooled;
  double engineEnd = 0, rawEnd = 0;
  int awake = 0;
  for (auto _ : state) {
    for (int pass = 0; pass < kPasses; ++pass) {
      EngineScene eng(n);
      RawScene raw(n);
      for (int i = 0; i < 100; ++i) {  // into the steady state of drops and tumbling pieces
        eng.Step();
        raw.Step();
      }
      for (int i = 0; i < steps; ++i) {
        double te, tr;
        if (i % 2 == 0) {
          te = Timed(eng);
          tr = Timed(raw);
        } else {
          tr = Timed(raw);
          te = Timed(eng);
        }
        e[i] = std::min(e[i], te);
        r[i] = std::min(r[i], tr);
        ePooled.push_back(te);
        rPooled.push_back(tr);
      }
      if (pass == 0) {
        engineEnd = PoseSum(eng);
        rawEnd = PoseSum(raw);
        awake = 0;
        for (GameObject* p : eng.pieces) awake += p->GetComponent<Rigidbody>()->IsSleeping() ? 0 : 1;
      } else if (PoseSum(eng) != engineEnd || PoseSum(raw) != rawEnd) {
        state.SkipWithError("a pass stepped a different scene: the fastest-pass figures would mix steps");
        return;
      }
    }
  }
  const double em = Percentile(e, 0.5), rm = Percentile(r, 0.5), e99 = Percentile(e, 0.99),
               r99 = Percentile(r, 0.99);
  state.counters["engine_us"] = em;
  state.counters["raw_us"] = rm;
  state.counters["ratio"] = em / rm;
  state.counters["engine_p99_us"] = e99;
  state.counters["raw_p99_us"] = r99;
  state.counters["ratio_p99"] = e99 / r99;
  state.counters["ratio_mean"] = Mean(e) / Mean(r);
  state.counters["ratio_pooled"] = Percentile(ePooled, 0.5) / Percentile(rPooled, 0.5);
  state.counters["ratio_p99_pooled"] = Percentile(ePooled, 0.99) / Percentile(rPooled, 0.99);
  state.counters["awake"] = awake;
}
BENCHMARK(BM_PhysicsStepVsRawBullet)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

namespace {

// The physics world's life across a reload of the game scene: the last collider of the old
// scene takes it down, the first of the new one brings a fresh one up, and the new course
// settles over its first step.
void BM_PhysicsWorldPerSceneLoad(benchmark::State& state) {
  Runtime rt;
  Physics::SetGravity({0, kGravity, 0});
  for (auto _ : state) {
    std::vector<GameObject*> slabs;
    for (int i = 0; i < 60; ++i) {
      GameObject* slab = GameObject::Create("slab");
      slab->transform().SetPosition(SlabPos(i));
      slab->AddComponent<BoxCollider>(Vector3(4, 1, 1.8f));
      slabs.push_back(slab);
    }
    rt.Frame(kStep);
    for (GameObject* s : slabs) DestroyImmediate(s);
  }
}
BENCHMARK(BM_PhysicsWorldPerSceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
